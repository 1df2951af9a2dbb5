/*
 * Finds the units an area strikes, pushes them away and keeps the beat of repeated strikes.
 * unitsInArea walks the opposing team, filters by state through admits and by distance through
 * inReach, and returns handles that strikeEach can test again before each blow.
 */
#include "game/skills/common/area_tick.h"

#include "game/skills/common/flight.h"
#include "game/units/buff/buff_base.h"

#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace zorvak {
namespace {

bool admits(const HeroBase& unit, AreaWho who)
{
    switch (who) {
    case AreaWho::CanFire:
        return unit.isLive && !unit.is无敌;
    case AreaWho::Living:
        return unit.isLive;
    case AreaWho::Everyone:
        return true;
    }
    return false;
}

} // namespace

bool inReach(glm::vec3 a, glm::vec3 b, float radius, AreaReach reach)
{
    if (reach == AreaReach::PlanarStrict)
        return Common::比较距离(a, b, radius);
    return glm::distance(a, b) <= radius;
}

void throwAway(HeroBase& unit, glm::vec3 from, float seconds, float speed)
{
    // The heading runs from the origin of the blow to the unit, hence outwards. A unit standing on
    // that very point gets a zero direction.
    const glm::vec3 away = headingTowards(from, unit.position());
    unit.AddBuff(BuffBase::Create_PosControl(nullptr, seconds, away, speed));
}

std::vector<AreaHitUnit> unitsInArea(const MapTeamManager& registry, const GameObject& side,
                                     std::span<const glm::vec3> centres, float radius, AreaReach reach, AreaWho who)
{
    std::vector<AreaHitUnit> found;
    const TeamMap* opponents = registry.GetOpponentTeam(side);
    if (!opponents)
        return found;
    opponents->forEach([&](GameObject& object, HeroBase& unit) {
        if (!admits(unit, who))
            return;
        const glm::vec3 at = object.transform().position();
        // any_of stops at the first centre that matches, so a unit inside two overlapping circles
        // is still added once. With no centres, nobody is found.
        const bool near =
            std::any_of(centres.begin(), centres.end(), [&](glm::vec3 c) { return inReach(at, c, radius, reach); });
        if (near)
            found.push_back({Ref<GameObject>(object), Ref<HeroBase>(unit)});
    });
    return found;
}

std::vector<AreaHitUnit> unitsInArea(const MapTeamManager& registry, const GameObject& side, glm::vec3 centre,
                                     float radius, AreaReach reach, AreaWho who)
{
    // The span points at the by-value parameter, which lives until the call returns; the result
    // keeps no link to it.
    return unitsInArea(registry, side, std::span<const glm::vec3>(&centre, 1), radius, reach, who);
}

bool AreaTick::advance(float frameTime)
{
    timer_ += frameTime;
    if (timer_ < interval_)
        return false;
    // Subtracting keeps the beat even: with interval 1 and frames of 0.4, the tick at 1.2 leaves
    // 0.2 and the next comes at 2.0. After a single frame of 2.5, 1.5 remains, so the following
    // frame ticks as well.
    timer_ -= interval_;
    return true;
}

} // namespace zorvak
