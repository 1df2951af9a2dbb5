/*
 * Keeps an effect on its target each frame while its alpha falls to zero. Whichever comes first
 * ends it: the timer from Init, the end of the fade or the loss of the target.
 */
#include "game/units/view/potion_effect_follower.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"
#include "game/units/view/hit_effect_follower.h"

#include <algorithm>

namespace zorvak {

void PotionEffectFollower::Init(float desTime, GameObject& target)
{
    target_ = Ref<GameObject>(target);
    // A time of kAsLongAsTheTarget or more sets no timer; the fade still ends the effect after
    // kFadeSeconds.
    if (desTime < HitEffectFollower::kAsLongAsTheTarget)
        destroyAfter(desTime);
}

void PotionEffectFollower::Init(float desTime, GameObject& target, glm::vec3 randomOffset)
{
    target_ = Ref<GameObject>(target);
    randomOffset_ = randomOffset;
    destroyAfter(desTime);
}

void PotionEffectFollower::destroyAfter(float seconds)
{
    GameObject* effect = &object();
    invoke(seconds, [effect] { effect->destroy(); });
}

void PotionEffectFollower::onFrame()
{
    if (!target_) {
        object().destroy();
        return;
    }
    transform().setPosition(target_->transform().position() + randomOffset_);
    elapsedTime_ += world().time().deltaTime;
    // Alpha falls in a straight line: 0.25 seconds in, it is 0.75.
    const float faded = std::clamp(elapsedTime_ / kFadeSeconds, 0.0f, 1.0f);
    if (SpriteRenderer* sprite = object().get<SpriteRenderer>())
        sprite->color.a = 1 - faded;
    if (elapsedTime_ >= kFadeSeconds)
        object().destroy();
}

} // namespace zorvak
