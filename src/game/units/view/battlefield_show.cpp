/*
 * Turns each show request of a fight into an object instantiated from a template, then hands it to
 * the component that runs it from there. Numbers go to their `DamageShowController`, while effects
 * and bubbles get a `HitEffectFollower` added here. Hit and poison looks go to `SkelComm` and
 * shots to `shots::homing`. A template that yields no object is skipped without an error, so a
 * missing picture never stops the fight.
 */
#include "game/units/view/battlefield_show.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/units/hero/hero_base.h"
#include "game/units/projectile/shots.h"
#include "game/units/view/damage_show_controller.h"
#include "game/units/view/fight_chat.h"
#include "game/units/view/hit_effect_follower.h"
#include "game/units/view/skel_comm.h"

namespace zorvak {

void BattlefieldShow::showDamage(const Ref<GameObject>& skillItem, GameObject& target, int amount, DemageType type)
{
    Ref<GameObject> number = world().instantiate(kNumberTemplate, target.transform().position());
    if (!number)
        return;
    if (auto* controller = number->get<DamageShowController>())
        controller->ShowText(skillItem, target, amount, type);
}

void BattlefieldShow::hitFlash(HeroBase& unit)
{
    SkelComm::AddHitSkin(unit.curHeroSkinNames, &unit);
}

void BattlefieldShow::poisonSkin(HeroBase& unit)
{
    SkelComm::Add中毒Skin(unit.curHeroSkinNames, &unit);
}

// The gap between the requested position and the target is kept for the effect's whole life: a
// target at (2, 1) and a position of (3, 4) give an offset of (1, 3).
void BattlefieldShow::follower(std::string_view templatePath, GameObject& target, glm::vec3 position, float degrees,
                               float seconds)
{
    Ref<GameObject> effect = world().instantiate(templatePath, position);
    if (!effect)
        return;
    effect->transform().setRotation(degrees);
    const glm::vec3 offset = position - target.transform().position();
    effect->add<HitEffectFollower>().Init(seconds, target, offset);
}

void BattlefieldShow::effectAt(std::string_view templatePath, glm::vec3 position)
{
    world().instantiate(templatePath, position);
}

void BattlefieldShow::chat(GameObject& speaker, std::string_view text, float delay)
{
    Ref<GameObject> bubble = world().instantiate(kChatTemplate, speaker.transform().position() + kChatOffset);
    if (!bubble)
        return;
    if (auto* words = bubble->getInChildren<FightChat>(true))
        words->SetText(text);
    auto& follower = bubble->add<HitEffectFollower>();
    // The delay must be set before `Init`, which reads it to hide the bubble and to extend its
    // life: a delay of 1 gives 1 + 3 = 4 seconds in total.
    follower.delayTime = delay;
    follower.Init(kChatSeconds, speaker, kChatOffset);
}

void BattlefieldShow::shoot(HeroBase& shooter, Ref<GameObject> target, std::string_view templatePath, glm::vec3 from,
                            int damage, bool critical)
{
    shots::homing(shooter, templatePath, from, std::move(target), damage, critical);
}

BattlefieldShow& battlefieldShow()
{
    static BattlefieldShow show;
    return show;
}

} // namespace zorvak
