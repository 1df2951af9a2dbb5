/*
 * Applies taunts and counter blows to the enemies a team registry lists, and shows the effects
 * that go with them. Both walks take the registry's list of fireable opponents, skip entries
 * without a unit or out of reach, and act on the rest. A taunt works through buffs and the enemy's
 * target, a counter through BeAttack.
 */
#include "game/skills/counter/taunt.h"

#include "game/skills/common/skill_effects.h"
#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <cmath>
#include <numbers>

namespace zorvak {
namespace {

// A fixed time, independent of how long the taunt itself lasts.
constexpr float kCasterEffectSeconds = 5;

} // namespace

int tauntAround(HeroBase& holder, MapTeamManager& registry, const TauntValues& taunt)
{
    GameObject& self = holder.object();
    fightShow().follower(taunt.casterEffect, self, self.transform().position(), 0, kCasterEffectSeconds);
    int count = 0;
    for (GameObject* enemy : registry.getCanFireOppoList(self)) {
        HeroBase* unit = registry.GetHeroBase(enemy);
        if (!unit || !Common::比较距离(&self, enemy, taunt.radius))
            continue;
        // Counted only after the unit and reach tests, so the resistance below rests on enemies
        // really taunted.
        ++count;
        unit->targetObj = self;
        unit->AddBuff(BuffBase::Create_NoSkill(self, taunt.seconds));
        unit->AddBuff(BuffBase::Create_BeMocked(taunt.seconds));
        fightShow().follower(taunt.markEffect, *enemy, enemy->transform().position(), 0, taunt.markSeconds);
    }
    if (taunt.thornsPer > 0) {
        logInfo("嘲讽增强");
        holder.AddBuff(BuffBase::Create_反伤(taunt.seconds, taunt.thornsPer));
    }
    // One buff carries the whole sum: 3 enemies at 10 each give 30. With nobody caught it is still
    // added, with 0.
    holder.AddBuff(BuffBase::Create_PhyResist(taunt.seconds, count * taunt.resistPerEnemy));
    return count;
}

void counterStrike(HeroBase& holder, MapTeamManager& registry, const CounterBlow& blow)
{
    // The loop uses this reference and not holder, since a blow may lead to the holder's death and
    // the reference can be tested for that.
    Ref<GameObject> self = holder.object();
    int struck = 0;
    // A snapshot: each blow may set off the victims' own counters, and either side may die.
    for (GameObject* enemy : registry.getCanFireOppoList(*self)) {
        // Tested before each blow. Enemies skipped below do not use up the limit: with a limit of
        // 2, the walk goes on until two have been struck.
        if (!self || (blow.limit > 0 && struck >= blow.limit))
            break;
        HeroBase* unit = registry.GetHeroBase(enemy);
        if (!unit || !Common::比较距离(self.get(), enemy, blow.reach))
            continue;
        unit->BeAttack(self, blow.damage, blow.type, DemageShow朝向::反向攻击者, false);
        ++struck;
    }
}

void showCounter(std::string_view effectPath, HeroBase& holder, const GameObject* attacker, float seconds)
{
    float degrees = 0;
    if (attacker) {
        const glm::vec3 to = attacker->transform().position() - holder.position();
        // The angle runs counter-clockwise from the x axis: an attacker one unit right and one up
        // gives 45 degrees. Without an attacker the effect stays at 0.
        degrees = std::atan2(to.y, to.x) * 180 / std::numbers::pi_v<float>;
    }
    fightShow().follower(effectPath, holder.object(), holder.position(), degrees, seconds);
}

} // namespace zorvak
