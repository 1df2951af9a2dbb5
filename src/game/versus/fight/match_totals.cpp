/*
 * Gathers what the units of a fight did, sums it per hero name and turns the sums back into units
 * that the panels can show. `modelledUnits` picks the units, `addToTotals` adds them up, and
 * `totalsCarriers` with `pointersTo` builds the rows. The picked units must have a model, since
 * the name is read from it unchecked.
 */
#include "game/versus/fight/match_totals.h"

#include "game/core/state/game_man.h"
#include "game/units/hero/fight_counter_log.h"
#include "game/units/hero/hero_base.h"

#include <algorithm>
#include <cmath>

namespace zorvak {

std::vector<HeroBase*> modelledUnits(const TeamMap& team)
{
    std::vector<HeroBase*> units;
    team.forEach([&units](GameObject&, HeroBase& unit) {
        if (unit.heroModel)
            units.push_back(&unit);
    });
    return units;
}

void addToTotals(const std::vector<HeroBase*>& units, MatchTotals& totals)
{
    for (const HeroBase* unit : units) {
        const std::string& name = unit->heroModel->HeroName;
        // The reference is bound to the map's own entry, so filling `slot` fills the map. Two
        // units of one name in the same call share it, and the second already counts as known.
        std::shared_ptr<FightTotals>& slot = totals[name];
        const bool known = slot != nullptr;
        if (!known)
            slot = std::make_shared<FightTotals>(FightTotals{.heroName = name});
        slot->damageDealt += unit->TotalRealDamage;
        slot->damageTaken += unit->TotalBeRealDamage;
        slot->healing += unit->TotalHealing;
        slot->controlTime += unit->TotalStunTime;
        slot->kills += unit->TotalKillCount;
        // A name's first round is its unit's own line; the sums are worth a line from the second on.
        if (known)
            logTotalCounters(*slot);
    }
}

void logRoundCounters(const std::vector<HeroBase*>& units)
{
    for (const HeroBase* unit : units)
        logFightCounters(*unit);
}

// One set of maxima covers both teams; with no units at all it keeps its starting values.
FightTotalMaxima bestOf(const std::vector<HeroBase*>& left, const std::vector<HeroBase*>& right)
{
    FightTotalMaxima best;
    for (const auto* side : {&left, &right}) {
        for (const HeroBase* unit : *side) {
            best.输出 = std::max(best.输出, unit->TotalRealDamage);
            best.承伤 = std::max(best.承伤, unit->TotalBeRealDamage);
            best.控制 = std::max(best.控制, unit->TotalStunTime);
        }
    }
    return best;
}

std::vector<std::unique_ptr<HeroBase>> totalsCarriers(const MatchTotals& totals)
{
    std::vector<std::unique_ptr<HeroBase>> carriers;
    const GameMan* game = GameMan::Existing();
    for (const auto& [name, entry] : totals) {
        if (!entry)
            continue;
        auto carrier = std::make_unique<HeroBase>();
        if (game)
            if (const auto model = game->heroModel_dic.find(name))
                carrier->heroModel = model->Clone();
        // Without a game state or a catalogue entry the row still gets a model with the name, so
        // readers of `heroModel` find one on each carrier.
        if (!carrier->heroModel) {
            carrier->heroModel = std::make_shared<HeroModel>();
            carrier->heroModel->HeroName = name;
        }
        carrier->TotalRealDamage = entry->damageDealt;
        carrier->TotalBeRealDamage = entry->damageTaken;
        carrier->TotalHealing = entry->healing;
        carrier->TotalStunTime = entry->controlTime;
        carrier->TotalKillCount = entry->kills;
        carriers.push_back(std::move(carrier));
    }
    return carriers;
}

// The pointers are borrowed: they hold only as long as the carriers they were taken from.
std::vector<HeroBase*> pointersTo(const std::vector<std::unique_ptr<HeroBase>>& carriers)
{
    std::vector<HeroBase*> units;
    units.reserve(carriers.size());
    for (const auto& carrier : carriers)
        units.push_back(carrier.get());
    return units;
}

} // namespace zorvak
