/*
 * Pairs the run's heroes with the panel's cells by index and sums their units into the side's
 * totals. Pub_RefrHero rebuilds the list of shown units, and UpdateTotal reads it at once and then
 * from onFrame at every interval. Entries remember the values last seen, so the summed maximum and
 * attack do not fall when a unit is gone.
 */
#include "game/campaign/fight_ui_team_info.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_setters.h"
#include "game/campaign/camp_fight_manage.h"
#include "game/core/state/game_man.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"

#include <algorithm>

namespace zorvak {
namespace {

constexpr float kFullBarWidth = 135;

} // namespace

TeamSums teamSums(const std::vector<UnitSums>& units)
{
    long long hp = 0;
    long long hpMax = 0;
    long long attack = 0;
    for (const UnitSums& unit : units) {
        hp += unit.hp;
        hpMax += unit.hpMax;
        attack += unit.damage;
    }
    // The divisor is at least 1, so a side without units gives 0 rather than a division by zero.
    // Units with 300 of 400 and 150 of 200 give 450 / 600 = 0.75, a bar 101.25 wide.
    const float share = static_cast<float>(hp) / static_cast<float>(std::max<long long>(hpMax, 1));
    return TeamSums{.text_hpSum = std::to_string(hpMax) + "/" + std::to_string(hp),
                    .text_AtkSum = std::to_string(attack),
                    .hpBarWidth = std::clamp(kFullBarWidth * share, 0.0f, kFullBarWidth)};
}

void FightUI_TeamInfo::onCreate()
{
    instance_ = this;
}

void FightUI_TeamInfo::Pub_RefrHero()
{
    teamHeroBases_.clear();
    // All cells are hidden first, so that those beyond the number of heroes stay hidden.
    for (const HeroCell& cell : HeroObjList)
        setShown(cell.cell, false);
    CampFightManage* fight = CampFightManage::instance();
    const auto& heroes = GameMan::Instance().HeroList;
    for (std::size_t i = 0; i < heroes.size() && i < HeroObjList.size(); ++i) {
        const HeroCell& cell = HeroObjList[i];
        const HeroModel& model = *heroes[i];
        setShown(cell.cell, true);
        HeroBase* unit = fight ? fight->teamManager().GetP1HeroBase(model.HeroName) : nullptr;
        // A hero without a unit still gets an entry, whose values stay zero and add nothing to the
        // sums.
        teamHeroBases_.push_back(Shown{.unit = unit});
        setText(cell.Text_lv, unit ? std::to_string(unit->HeroLv) : std::string());
        GameObject* holder = cell.Image_icon.get();
        if (!holder || model.SkelUIPath.empty())
            continue;
        // The portraits of earlier waves stay under the holder, as they always have.
        if (Ref<GameObject> portrait = world().instantiate(model.SkelUIPath)) {
            Common::SetParent保持缩放(*portrait, holder);
            const float depth = portrait->transform().localPosition().z;
            portrait->transform().setLocalPosition({0, 0, depth});
        }
    }
    UpdateTotal();
}

void FightUI_TeamInfo::onFrame()
{
    timer_ += world().time().deltaTime;
    if (timer_ < interval)
        return;
    UpdateTotal();
    // Subtracting keeps the remainder, so the rhythm does not drift: at an interval of 1, a timer
    // of 1.02 goes on from 0.02.
    timer_ -= interval;
}

void FightUI_TeamInfo::UpdateTotal()
{
    if (teamHeroBases_.empty())
        return;
    std::vector<UnitSums> units;
    for (Shown& shown : teamHeroBases_) {
        if (const HeroBase* unit = shown.unit.get())
            shown.last = UnitSums{.hp = unit->Hp, .hpMax = unit->HpMax, .damage = unit->damage};
        else
            shown.last.hp = 0;
        units.push_back(shown.last);
    }
    const TeamSums sums = teamSums(units);
    setText(text_hpSum, sums.text_hpSum);
    setText(text_AtkSum, sums.text_AtkSum);
    if (RectTransform* bar = hpBarTransform.get())
        bar->setSizeDelta({sums.hpBarWidth, bar->sizeDelta().y});
}

} // namespace zorvak
