#pragma once

// The taunt and the counter blow as the taunt and counter cards and their fusions share them. A taunt makes every
// fireable enemy within reach of the holder attack it and cast nothing for a while, and hardens the holder by a
// resistance per enemy caught; a counter blow strikes the first enemies standing close to the holder.

#include "engine/scene/ref.h"
#include "game/core/catalogue/skill_card.h"

#include <string>

namespace zorvak {

class GameObject;
class HeroBase;
class MapTeamManager;

struct TauntValues {
    float radius = 0;
    float seconds = 0;
    /// Physical resistance per enemy caught.
    int resistPerEnemy = 0;
    /// Damage returned while the taunt lasts, percent; 0 for none.
    int thornsPer = 0;
    std::string casterEffect;
    std::string markEffect;
    /// How long each enemy's mark stays.
    float markSeconds = 1;
};

/// Taunts round the holder; answers the number of enemies caught.
int tauntAround(HeroBase& holder, MapTeamManager& registry, const TauntValues& taunt);

struct CounterBlow {
    int damage = 0;
    DemageType type = DemageType::物理;
    float reach = 0;
    /// Most enemies struck; 0 for no limit.
    int limit = 0;
};

/// Strikes the fireable enemies within reach of the holder, in registry order, with the holder as the attacker.
void counterStrike(HeroBase& holder, MapTeamManager& registry, const CounterBlow& blow);

/// The counter's flash: an effect on the holder turned toward the attacker, following the holder for `seconds`.
void showCounter(std::string_view effectPath, HeroBase& holder, const GameObject* attacker, float seconds);

} // namespace zorvak
