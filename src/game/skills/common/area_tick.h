#pragma once

// The ground a skill strikes: which enemies stand inside one circle or any of several (a ring, a blast, a row of
// flames, the pieces of a fissure), each counted once, and the clock of a hazard that strikes again and again.
// Some hazards reach strictly within a radius in the plane, others inclusively in space; some strike only living,
// hittable enemies, others every unit of the other side, corpses included. Answers are snapshots, so that the
// damage they lead to (which may kill, counter or summon) cannot disturb the walk.

#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace zorvak {

class GameObject;
class HeroBase;
class MapTeamManager;

/// How a distance is measured against a radius.
enum class AreaReach {
    /// x and y only, strictly closer than the radius.
    PlanarStrict,
    /// x, y and z, at the radius or closer.
    SpatialInclusive,
};

/// Which units of the other side an area can strike.
enum class AreaWho {
    /// Living and not invincible.
    CanFire,
    /// Living, invincible ones too.
    Living,
    /// Every unit of the other side, the dead too.
    Everyone,
};

struct AreaHitUnit {
    Ref<GameObject> object;
    Ref<HeroBase> unit;
};

bool inReach(glm::vec3 a, glm::vec3 b, float radius, AreaReach reach);

/// The opponents of `side` within reach of any of the centres, each once, in registry order.
std::vector<AreaHitUnit> unitsInArea(const MapTeamManager& registry, const GameObject& side,
                                     std::span<const glm::vec3> centres, float radius, AreaReach reach, AreaWho who);
std::vector<AreaHitUnit> unitsInArea(const MapTeamManager& registry, const GameObject& side, glm::vec3 centre,
                                     float radius, AreaReach reach, AreaWho who);

/// Each unit of the list whose unit and object are still there, in order: a blow to one may remove another.
template <class Strike>
void strikeEach(const std::vector<AreaHitUnit>& units, Strike&& strike)
{
    for (const AreaHitUnit& hit : units)
        if (HeroBase* unit = hit.unit.get(); unit && hit.object)
            strike(*unit, *hit.object);
}

/// Throws the unit straight away from `from` for `seconds` at `speed`.
void throwAway(HeroBase& unit, glm::vec3 from, float seconds, float speed);

/// The clock of a hazard that strikes once every `interval` seconds: the first tick comes after one interval, the
/// overshoot is kept, and at most one tick falls in a frame.
class AreaTick {
public:
    explicit AreaTick(float interval) : interval_(interval) {}
    /// Adds the frame time; true when a tick falls in this frame.
    bool advance(float frameTime);
    void restart() { timer_ = 0; }

private:
    float interval_;
    float timer_ = 0;
};

} // namespace zorvak
