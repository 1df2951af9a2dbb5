/*
 * Sets control flags on units and remembers which ones, so that release, releaseAll or the
 * destructor can clear just those.
 */
#include "game/skills/common/unit_hold.h"

#include "game/units/hero/hero_base.h"

#include <algorithm>

namespace zorvak {

void UnitHold::hold(HeroBase& unit, unsigned flags)
{
    if ((flags & kStatic) != 0)
        unit.isStatic = true;
    if ((flags & kChannel) != 0)
        unit.isSpellChannel = true;
    for (Held& held : held_) {
        if (held.unit.get() == &unit) {
            // Flags of repeated holds merge into one entry: kStatic (1) and later kChannel (2)
            // make 3, and a single release clears both.
            held.flags |= flags;
            return;
        }
    }
    held_.push_back({Ref<HeroBase>(unit), flags});
}

void UnitHold::release(const HeroBase& unit)
{
    const auto found = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.unit.get() == &unit; });
    if (found == held_.end())
        return;
    // Copied first because erase invalidates the iterator, while the flags are still needed
    // afterwards.
    const Held held = *found;
    held_.erase(found);
    if (HeroBase* present = held.unit.get())
        clear(*present, held.flags);
}

void UnitHold::releaseAll()
{
    std::vector<Held> held;
    // The list is emptied before any unit is touched, so a further call, such as the one from the
    // destructor, finds nothing to clear.
    held.swap(held_);
    for (const Held& entry : held) {
        if (HeroBase* present = entry.unit.get())
            clear(*present, entry.flags);
    }
}

bool UnitHold::holds(const HeroBase& unit) const
{
    return std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.unit.get() == &unit; });
}

void UnitHold::clear(HeroBase& unit, unsigned flags)
{
    if ((flags & kStatic) != 0)
        unit.isStatic = false;
    if ((flags & kChannel) != 0)
        unit.isSpellChannel = false;
}

} // namespace zorvak
