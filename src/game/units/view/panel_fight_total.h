#pragma once

// The statistics of one side after a round: a row per unit, in the order the fight scene gives them, with damage
// dealt, damage taken, stun time and kills, the bars scaled to the best values of both sides. A row shows the unit's
// portrait when its catalogue entry has one; squads and monsters have none and show the row without it.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/units/view/fight_total_row.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class GameObject;
class HeroBase;
struct FightTotals;
class Label;
class Slider;

class Pref_TotalItem : public Behaviour {
public:
    Ref<GameObject> skelUIparent;
    Ref<Slider> slider_输出;
    Ref<Slider> slider_承伤;
    Ref<Slider> slider_控制;
    Ref<Label> text_输出;
    Ref<Label> text_承伤;
    Ref<Label> text_控制;
    Ref<Label> text_击杀;

    void Setup(const HeroBase& heroBase, const FightTotalMaxima& maxima);
    /// A row of a run's totals, with the portrait template of the hero they belong to (empty for none).
    void Setup(const FightTotals& totals, const std::string& skelUIPath, const FightTotalMaxima& maxima);

    std::string_view typeName() const override { return "Pref_TotalItem"; }

private:
    void show(const FightTotalRow& row, const std::string& skelUIPath, const std::string& iconPath);
    void showPortrait(const std::string& path, const std::string& iconPath);
    static void showIcon(GameObject& parent, const std::string& iconPath);
};

class Panel_FightTotal : public Behaviour {
public:
    static constexpr std::string_view kRowTemplate = "Prefabs/UI/Pref_TotalItem";

    Ref<GameObject> itemList;
    Ref<GameObject> bg;
    /// Says that the side fielded nobody; shown only while the panel has no rows.
    Ref<GameObject> emptyNote;
    Ref<Label> text_playerName;
    /// The row template, which carries `Pref_TotalItem`.
    std::string pref_item{kRowTemplate};

    void Setup(const std::vector<HeroBase*>& heroBaseList, std::string_view playerName, const FightTotalMaxima& maxima);
    void Btn_ClickClose();

    std::string_view typeName() const override { return "Panel_FightTotal"; }

protected:
    void onCreate() override;
};

} // namespace zorvak
