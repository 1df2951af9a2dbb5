#pragma once

// Units that a projectile holds still by raising their channel flag (the hook's catch, the javelin's skewer). Every
// unit flagged is remembered, and `releaseAll` clears them all exactly once, however the projectile ends — caught,
// replaced, building, range, timeout or its own destruction. Units destroyed meanwhile are skipped.
// shared helper: merge with common/unit_hold at integration

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

#include <vector>

namespace zorvak {

class HeroBase;

class HeldUnits {
public:
    /// Raises the unit's channel flag and remembers it.
    void hold(HeroBase& unit);
    /// Clears the flag of one unit and forgets it.
    void release(HeroBase& unit);
    void releaseAll();
    bool empty() const { return held_.empty(); }

private:
    std::vector<Ref<HeroBase>> held_;
};

} // namespace zorvak
