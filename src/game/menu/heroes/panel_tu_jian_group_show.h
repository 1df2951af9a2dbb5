#pragma once

// The squad detail over the collection: the squad at the level of its record, with its three portraits, the stats a
// unit of it has at that level, its skills with the lock of the second, its level-up list and the energy the next
// level costs. Its button buys the level with energy; squads have no level cap and a short purse says nothing.

#include "game/menu/heroes/hero_detail_sheet.h"

#include <memory>
#include <string_view>

namespace zorvak {

class Image;
struct HeroData;
struct HeroModel;

class Panel_TuJianGroupShow : public HeroDetailSheet {
public:
    Ref<Image> image_heroIcon2;
    Ref<Image> image_heroIcon3;

    int energyCost = 0;

    void Setup(std::shared_ptr<HeroModel> model, HeroData& record);
    void Btn_ClickLvUp();

    std::string_view typeName() const override { return "Panel_TuJianGroupShow"; }

protected:
    bool secondSkillLocked() const override;
};

} // namespace zorvak
