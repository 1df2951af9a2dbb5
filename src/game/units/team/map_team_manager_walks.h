#pragma once

// The allocation-free walks of the registry, kept apart because they need the whole unit.

#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"

namespace zorvak {

template <class Visit>
void MapTeamManager::forEachCanFireOpponent(const GameObject& object, Visit&& visit) const
{
    const TeamMap* opponents = GetOpponentTeam(object);
    if (!opponents)
        return;
    opponents->forEach([&](GameObject& candidate, HeroBase& unit) {
        if (unit.isLive && !unit.is无敌)
            visit(candidate, unit);
    });
}

} // namespace zorvak
