#include "game/shop/common/panel_tujian_skill_show.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace zorvak {
namespace {

void setLabel(const Ref<Label>& label, std::string text)
{
    if (label)
        label->text = std::move(text);
}

} // namespace

void Panel_TuJianSkillShow::Setup(const SkillCardModel& model)
{
    setLabel(text_name, model.CardNickName);
    if (image_icon)
        image_icon->picture = model.IconPath;
    setLabel(text_lv1, "等级1  " + model.lv1Info);
    setLabel(text_lv2, "等级2  " + model.lv2Info);
    setLabel(text_lv3, "等级3  " + model.lv3Info);
    // No skill template of this game carries keyword texts, so the keyword line stays empty.
    setLabel(text_keyword, {});
}

void Panel_TuJianSkillShow::Btn_ClickClose()
{
    object().setActive(false);
    if (onClosed)
        onClosed();
}

} // namespace zorvak
