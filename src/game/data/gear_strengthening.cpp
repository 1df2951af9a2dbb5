/*
 * Turns a slot name and a strengthening level into a bonus by walking a piecewise linear curve.
 * Each row of the slot table holds a curve together with the player-record field its level comes
 * from, so one lookup by slot name serves the bonus, the equipped bonus and the field name alike.
 * No state is kept between calls.
 */
#include "game/data/gear_strengthening.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace zorvak {

namespace {

constexpr int bandLength = 10;
constexpr int bandCount = 5;

using Increments = std::array<float, bandCount>;

struct SlotCurve {
    std::string_view useType;
    std::string_view levelField;
    // Pointer to the member that `levelField` names; equippedStrengthValue reads the level through
    // it, so both must name the same field.
    int PlayerGear::*level;
    // What one level adds in each band, lowest band first.
    Increments increments;
};

// clang-format off
constexpr std::array<SlotCurve, 6> slotCurves = {{
    {.useType = "主手", .levelField = "Gear武器StrengLv", .level = &PlayerGear::Gear武器StrengLv, .increments = {1, 2, 3, 5, 8}},
    {.useType = "副手", .levelField = "Gear副手StrengLv", .level = &PlayerGear::Gear副手StrengLv, .increments = {1, 2, 3, 5, 8}},
    {.useType = "护甲", .levelField = "Gear身体StrengLv", .level = &PlayerGear::Gear身体StrengLv, .increments = {5, 10, 15, 25, 40}},
    {.useType = "护腿", .levelField = "Gear腿StrengLv", .level = &PlayerGear::Gear腿StrengLv, .increments = {5, 10, 15, 25, 40}},
    {.useType = "鞋", .levelField = "Gear鞋StrengLv", .level = &PlayerGear::Gear鞋StrengLv, .increments = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}},
    {.useType = "戒指", .levelField = "Gear首饰StrengLv", .level = &PlayerGear::Gear首饰StrengLv, .increments = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}},
}};
// clang-format on

/// The curve of a name outside the six slots.
constexpr Increments flatIncrements = {1, 1, 1, 1, 1};

const SlotCurve* curveOf(std::string_view useType)
{
    auto curve = std::ranges::find(slotCurves, useType, &SlotCurve::useType);
    return curve == slotCurves.end() ? nullptr : &*curve;
}

/// The band a level lies in: levels 1-10 are band 0, 41 and above band 4.
int bandOf(int level)
{
    return std::clamp((level - 1) / bandLength, 0, bandCount - 1);
}

} // namespace

Strengthening strengthValue(std::string_view useType, int strengLv)
{
    const SlotCurve* curve = curveOf(useType);
    const Increments& increments = curve ? curve->increments : flatIncrements;
    Strengthening result;
    int level = std::max(strengLv, 0);
    int band = bandOf(level);
    for (int full = 0; full < band; ++full)
        result.SumValue += increments[full] * static_cast<float>(bandLength);
    // The full bands below are already summed, so only the levels inside this band remain: 主手 at
    // 25 gives 10 + 20 + 5 * 3 = 45.
    result.SumValue += increments[band] * static_cast<float>(level - band * bandLength);
    // Uses the band of the next level, which may open a new one: at level 10 主手 adds 2, not 1.
    result.addVlue = increments[bandOf(level + 1)];
    return result;
}

Strengthening equippedStrengthValue(std::string_view useType, const PlayerGear& levels)
{
    const SlotCurve* curve = curveOf(useType);
    if (!curve)
        return {};
    return strengthValue(useType, levels.*curve->level);
}

std::string_view strengthLevelField(std::string_view useType)
{
    const SlotCurve* curve = curveOf(useType);
    return curve ? curve->levelField : std::string_view();
}

std::string strengthText(float value)
{
    return fmt::format("{:.7g}", value);
}

} // namespace zorvak
