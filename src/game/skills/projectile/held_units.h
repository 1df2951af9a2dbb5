#pragma once

// Units that a projectile holds still by raising one of their flags: the channel flag for the hook's catch, the
// static flag for the javelin's skewer. Every unit flagged is remembered, and `releaseAll` clears them all exactly
// once, however the projectile ends — caught, replaced, building, range, timeout or its own destruction. Units
// destroyed meanwhile are skipped. shared helper: merge with common/unit_hold at integration

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

#include <vector>

namespace zorvak {

class HeroBase;
class HeroBaseState;

class HeldUnits {
public:
    using Flag = bool HeroBaseState::*;
    explicit HeldUnits(Flag flag) : flag_(flag) {}
    HeldUnits(const HeldUnits&) = delete;
    HeldUnits& operator=(const HeldUnits&) = delete;

    /// Raises the unit's flag and remembers it.
    void hold(HeroBase& unit);
    /// Clears the flag of one unit and forgets it.
    void release(HeroBase& unit);
    void releaseAll();
    bool empty() const { return held_.empty(); }

private:
    Flag flag_;
    std::vector<Ref<HeroBase>> held_;
};

} // namespace zorvak
