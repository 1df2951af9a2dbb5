#pragma once

// The older level-up panel: a hero at the level of its record, its hit points and attack with what a level adds,
// and the energy the next level costs against the player's energy. Its button buys the level with energy.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <memory>
#include <string>
#include <string_view>

namespace zorvak {

class Image;
class Label;
struct HeroData;
struct HeroModel;

class Panel_HeroLvUp : public Behaviour {
public:
    Ref<Label> text_heroName;
    Ref<Label> text_Lv;
    Ref<Label> text_UpInfo;
    Ref<Label> text_energyInfo;
    Ref<Image> image_heroIcon;

    std::shared_ptr<HeroModel> heroModel;
    HeroData* hd = nullptr;
    int curUpExp = 0;

    void Setup(std::shared_ptr<HeroModel> model, HeroData& record);
    void Btn_ClickLvUp();

    std::string_view typeName() const override { return "Panel_HeroLvUp"; }
};

/// "生命: 300 (+30)" and "攻击: 40 (+4)" on two lines, as the older panel shows a unit and its gain per level.
std::string heroGrowthLines(int hp, int hpPerLevel, int attack, int attackPerLevel);

} // namespace zorvak
