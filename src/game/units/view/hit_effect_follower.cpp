/*
 * Ties an effect's place and life to a target. `Init` records the target and the start time and
 * schedules the end; `onFrame` then copies the target's position each frame once the delay is
 * over, and destroys the effect early if the target is gone.
 */
#include "game/units/view/hit_effect_follower.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace zorvak {
namespace {

float now()
{
    return static_cast<float>(world().time().gameTime);
}

} // namespace

void HitEffectFollower::Init(float desTime, GameObject& target)
{
    target_ = Ref<GameObject>(target);
    startTime_ = now();
    if (desTime < kAsLongAsTheTarget)
        destroyAfter(desTime);
}

void HitEffectFollower::Init(float desTime, GameObject& target, glm::vec3 randomOffset)
{
    target_ = Ref<GameObject>(target);
    randomOffset_ = randomOffset;
    startTime_ = now();
    if (delayTime > 0)
        transform().setPosition(kOutOfSight);
    // The lifetime counts from the moment the effect shows, so the delay is added to it.
    if (desTime < kAsLongAsTheTarget)
        destroyAfter(delayTime + desTime);
    GameObject* effect = &object();
    invoke(delayTime, [effect] { effect->setActive(true); });
}

void HitEffectFollower::destroyAfter(float seconds)
{
    GameObject* effect = &object();
    invoke(seconds, [effect] { effect->destroy(); });
}

void HitEffectFollower::onFrame()
{
    // A target lost during the delay is noticed only once the delay is over.
    if (now() - startTime_ < delayTime)
        return;
    if (!target_) {
        object().destroy();
        return;
    }
    transform().setPosition(target_->transform().position() + randomOffset_);
}

} // namespace zorvak
