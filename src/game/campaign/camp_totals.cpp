#include "game/campaign/camp_totals.h"

#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <algorithm>

namespace zorvak {

namespace {

/// The totals are sums of whole points; the console shows them so.
long long points(float value)
{
    return static_cast<long long>(value);
}

void logWave(const HeroBase& unit)
{
    logInfo("{}: 伤害->{}/{}  承伤->{}/{} 治疗-> {}  击杀->{}  控制->{:.1f}", unit.heroModel->HeroName,
            unit.TotalRealDamage, unit.TotalDamage, unit.TotalBeRealDamage, unit.TotalBeDamage, unit.TotalHealing,
            unit.TotalKillCount, unit.TotalStunTime);
}

void logTotal(const FightTotals& entry)
{
    logInfo("总统计: {}: 总伤害->{}  承伤->{}  治疗-> {}  击杀->{}  控制->{:.1f}", entry.heroName,
            points(entry.damageDealt), points(entry.damageTaken), points(entry.healing), entry.kills,
            entry.controlTime);
}

void addInto(FightTotals& entry, const HeroBase& unit)
{
    entry.damageDealt += static_cast<float>(unit.TotalRealDamage);
    entry.damageTaken += static_cast<float>(unit.TotalBeRealDamage);
    entry.healing += static_cast<float>(unit.TotalHealing);
    entry.controlTime += unit.TotalStunTime;
    entry.kills += unit.TotalKillCount;
}

} // namespace

void addRoundTotal(const MapTeamManager& registry, TotalsMap& totals)
{
    // Every unit's wave is written out before any is added, so a squad's soldiers show one by one.
    registry.teamP1HeroMap.forEach([](GameObject&, HeroBase& unit) {
        if (unit.heroModel)
            logWave(unit);
    });
    registry.teamP1HeroMap.forEach([&totals](GameObject&, HeroBase& unit) {
        if (!unit.heroModel)
            return;
        const std::string& name = unit.heroModel->HeroName;
        std::shared_ptr<FightTotals>& slot = totals[name];
        if (!slot) {
            slot = std::make_shared<FightTotals>(FightTotals{.heroName = name});
            addInto(*slot, unit);
            return;
        }
        addInto(*slot, unit);
        logTotal(*slot);
    });
}

TotalsMaxima totalsMaxima(const TotalsMap& totals)
{
    TotalsMaxima best;
    for (const auto& [name, entry] : totals) {
        if (!entry)
            continue;
        best.damageDealt = std::max(best.damageDealt, entry->damageDealt);
        best.damageTaken = std::max(best.damageTaken, entry->damageTaken);
        best.controlTime = std::max(best.controlTime, entry->controlTime);
    }
    return best;
}

float barFill(float value, float best)
{
    if (best <= 0)
        return 0;
    return std::clamp(value / best, 0.0f, 1.0f);
}

} // namespace zorvak
