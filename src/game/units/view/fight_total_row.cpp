#include "game/units/view/fight_total_row.h"

#include "game/units/common/common.h"
#include "game/units/hero/hero_base_state.h"
#include "platform/number_text.h"

namespace zorvak {
namespace {

constexpr float kFullBar = 100;

} // namespace

FightTotalRow fightTotalRow(const HeroBaseState& unit, const FightTotalMaxima& maxima)
{
    FightTotalRow row{
        .text_输出 = std::to_string(unit.TotalRealDamage),
        .text_承伤 = std::to_string(unit.TotalBeRealDamage),
        .text_控制 = fixedText(unit.TotalStunTime, 1),
        .text_击杀 = unit.TotalKillCount != 0 ? "击杀 " + std::to_string(unit.TotalKillCount) : std::string(),
        .slider_输出 = percentShare(unit.TotalRealDamage, maxima.输出),
        .slider_承伤 = percentShare(unit.TotalBeRealDamage, maxima.承伤),
    };
    if (maxima.控制 != 0)
        row.slider_控制 = unit.TotalStunTime * kFullBar / maxima.控制;
    return row;
}

} // namespace zorvak
