/*
 * Pairs one unit flag with a list: holding raises the flag and lists the unit once, even if held
 * twice; either release lowers it and forgets the unit.
 */
#include "game/skills/projectile/held_units.h"

#include "game/units/hero/hero_base.h"

#include <algorithm>

namespace zorvak {

void HeldUnits::hold(HeroBase& unit)
{
    unit.*flag_ = true;
    if (std::ranges::find(held_, Ref<HeroBase>(unit)) == held_.end())
        held_.emplace_back(unit);
}

void HeldUnits::release(HeroBase& unit)
{
    unit.*flag_ = false;
    std::erase(held_, Ref<HeroBase>(unit));
}

void HeldUnits::releaseAll()
{
    for (const Ref<HeroBase>& unit : held_)
        if (unit)
            (*unit).*flag_ = false;
    held_.clear();
}

} // namespace zorvak
