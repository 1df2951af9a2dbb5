/*
 * Creates a child object with the cross sprite at this object's position, then moves and fades it
 * each frame until its time is up.
 */
#include "game/core/widgets/cross_animation.h"

#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"

namespace zorvak {

void CrossAnimation::onStart()
{
    GameObject& cross = world().createObject("Cross1", &object());
    cross.transform().setPosition(transform().position());
    auto& sprite = cross.add<SpriteRenderer>();
    sprite.setPicture(crossSprite);
    cross_ = Ref<GameObject>(&cross);
    sprite_ = Ref<SpriteRenderer>(&sprite);
    startAlpha_ = sprite.color.a;
}

void CrossAnimation::onFrame()
{
    if (!cross_)
        return;
    // Tested before the division below, so a fadeDuration of 0 removes the cross at once. With a
    // duration of 2, an elapsed time of 0.5 leaves 75% of the starting opacity.
    if (elapsed_ >= fadeDuration) {
        cross_->destroy();
        cross_.reset();
        return;
    }
    const float delta = world().time().deltaTime;
    sprite_->color.a = startAlpha_ * (1 - elapsed_ / fadeDuration);
    cross_->transform().translate({0, upwardSpeed * delta, 0});
    elapsed_ += delta;
}

} // namespace zorvak
