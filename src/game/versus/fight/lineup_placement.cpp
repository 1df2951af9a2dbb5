/*
 * Decides where a unit stands and which card level it gets, replacing values that cannot be used
 * by default ones.
 */
#include "game/versus/fight/lineup_placement.h"

#include "game/core/stages/stage_save_system.h"
#include "game/versus/fight/versus_sides.h"

#include <algorithm>
#include <cmath>

namespace zorvak {

namespace {

constexpr int kLowestCardLevel = -1;
constexpr int kHighestCardLevel = 3;

} // namespace

PointList defaultPoints(std::string_view side)
{
    return versus_side::isRight(side) ? StageSaveSystem::initP2Point() : StageSaveSystem::initP1Point();
}

bool isOnField(float x, float y)
{
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x) <= kFieldHalfWidth && std::fabs(y) <= kFieldHalfDepth;
}

glm::vec3 ownPoint(glm::vec3 stored, const PointList& defaults, int index)
{
    const float squared = stored.x * stored.x + stored.y * stored.y + stored.z * stored.z;
    // Negating `>=` makes a NaN count as no position too, since comparisons with NaN are false.
    const bool none = !(squared >= kNoPositionSquared);
    if ((none || !isOnField(stored.x, stored.y)) && !defaults.empty()) {
        const stageHeroPoint& point = pointAt(defaults, index);
        return {point.x, point.y, 0};
    }
    return {stored.x, stored.y, 0};
}

glm::vec2 opponentPoint(const StageHero& hero, const stageHeroPoint& fallback, std::string_view opponentSide)
{
    glm::vec2 at{hero.pos_x, hero.pos_y};
    if (!isOnField(at.x, at.y))
        at = {fallback.x, fallback.y};
    // Each axis falls back alone: a stored (0, 3) with the default (5, 1) becomes (5, 3). The side
    // comes last, so a default x is moved as well.
    if (at.x == 0)
        at.x = fallback.x;
    if (at.y == 0)
        at.y = fallback.y;
    at.x = versus_side::onSide(at.x, opponentSide);
    return at;
}

int storedCardLevel(int level)
{
    return std::clamp(level, kLowestCardLevel, kHighestCardLevel);
}

} // namespace zorvak
