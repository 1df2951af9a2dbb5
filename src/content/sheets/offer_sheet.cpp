// The sheet of the pick phase's pictures: the two card faces, the kind marks, the blessing icons and the avatars.

#include "content/sheets/icon_sheet.h"

namespace zorvak {
namespace {

void buildOfferSheet(SceneBuilder& scene)
{
    const std::vector<SheetCell> cells = {
        {"0UI/UI/局内选项/card@0", "单位卡", ""},    {"0UI/UI/局内选项/card@1", "技能卡", ""},
        {"0UI/Fight/ic_cardtype_skill", "技能", ""}, {"0UI/Fight/ic_cardtype_group", "小队", ""},
        {"0UI/Fight/ic_cardtype_hero", "英雄", ""},  {"0UI/Fight/ic_cardtype_buff", "祝福", ""},
        {"0UI/Fight/ic_buff_image", "伤害祝福", ""}, {"0UI/Fight/ic_buff_hp", "生命祝福", ""},
        {"0UI/Hero/Avatar/avatar@01", "西西", ""},   {"0UI/Hero/Avatar/avatar@02", "刀螂", ""},
        {"0UI/Hero/Avatar/avatar@05", "英雄", ""},
    };
    buildIconSheet(scene, "选卡图片", cells);
}

const SceneEntry kOfferSheet{"sheet/offers", Orientation::Landscape, buildOfferSheet};

} // namespace
} // namespace zorvak
