#pragma once

// The units a skill has taken out of their own control: held in place (`isStatic`), locked in a channel so that
// they take no action of their own (`isSpellChannel`), or carried through the air. A skill records each unit it
// locks here and lets them all go exactly once, whichever way the skill ends: by its own end, by the end of its
// object, or by the loss of the other party. A unit destroyed meanwhile is skipped.

#include "engine/scene/ref.h"

#include <vector>

namespace zorvak {

class HeroBase;

class UnitHold {
public:
    /// What the hold has set on a unit, and so clears on release.
    enum Flag : unsigned { kStatic = 1, kChannel = 2 };

    UnitHold() = default;
    UnitHold(const UnitHold&) = delete;
    UnitHold& operator=(const UnitHold&) = delete;
    ~UnitHold() { releaseAll(); }

    /// Sets the flags on the unit and remembers them.
    void hold(HeroBase& unit, unsigned flags);
    /// Clears what was set on this unit only, and forgets it.
    void release(const HeroBase& unit);
    /// Clears every remembered flag on the units still present; a second call does nothing.
    void releaseAll();
    bool holds(const HeroBase& unit) const;
    bool empty() const { return held_.empty(); }

private:
    struct Held {
        Ref<HeroBase> unit;
        unsigned flags = 0;
    };
    static void clear(HeroBase& unit, unsigned flags);

    std::vector<Held> held_;
};

} // namespace zorvak
