/*
 * Drives an image's opacity and an object's scale from a triangle wave, each between its own
 * minimum and maximum. Both remember the starting look in onStart and compute each frame from it,
 * so changes do not add up.
 */
#include "game/core/widgets/breathing_effects.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/core/widgets/triangle_wave.h"

namespace zorvak {

void DotBreatheEffect::onStart()
{
    Image* image = object().get<Image>();
    if (!image)
        return;
    dotImage_ = Ref<Image>(image);
    originalColor_ = image->color;
    originalColor_.a = maxAlpha;
    image->color = originalColor_;
}

void DotBreatheEffect::onFrame()
{
    if (paused_ || !dotImage_)
        return;
    const auto now = static_cast<float>(world().time().gameTime);
    // The phase comes from the game clock, not from a timer of its own, so dots of equal speed
    // breathe in step and a resumed dot jumps to the current phase.
    dotImage_->color.a = minAlpha + (maxAlpha - minAlpha) * triangleWave(now * breatheSpeed);
}

void DotBreatheEffect::StopBreatheAndReset()
{
    paused_ = true;
    if (dotImage_)
        dotImage_->color = originalColor_;
}

void BreathingScale::onStart()
{
    originalScale_ = transform().localScale();
}

void BreathingScale::onFrame()
{
    time_ += world().time().deltaTime;
    const float factor = minScale + (maxScale - minScale) * triangleWave(time_ / period);
    transform().setLocalScale(originalScale_ * factor);
}

} // namespace zorvak
