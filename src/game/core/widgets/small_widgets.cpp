/*
 * Holds small behaviours that act on their own object from its lifecycle calls, and a helper that
 * sets a picture's opacity. The outline setter and the animation watcher look up their component
 * once, keep a handle to it, and do nothing if it is absent.
 */
#include "game/core/widgets/small_widgets.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/view/skeleton_renderer.h"
#include "game/core/log/mono_base.h"
#include "platform/number_text.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvak {
namespace {

constexpr float kFullAlpha = 255;
constexpr int kFirstTrack = 0;

std::string colourText(const Color& color)
{
    return fmt::format("RGBA({}, {}, {}, {})", fixedText(color.r, 3), fixedText(color.g, 3), fixedText(color.b, 3),
                       fixedText(color.a, 3));
}

} // namespace

void Text_OutlineSetter::onCreate()
{
    if (Label* label = object().get<Label>())
        targetText_ = Ref<Label>(label);
}

// Runs at each enabling, so outline values changed while the object was disabled take effect when
// it shows again.
void Text_OutlineSetter::onEnable()
{
    if (!targetText_)
        return;
    targetText_->outline = TextOutline{.width = outlineThickness, .color = outlineColor};
    writeConsoleLine(fmt::format("[{}] 已设置轮廓：厚度={}，颜色={}", object().name(), plainText(outlineThickness),
                                 colourText(outlineColor)));
}

void EditorOnlyButton::onCreate()
{
    object().setActive(false);
}

void AnimatorEndDestroy::onStart()
{
    if (SkeletonRenderer* figure = object().get<SkeletonRenderer>())
        animator_ = Ref<SkeletonRenderer>(figure);
}

void AnimatorEndDestroy::onFrame()
{
    // The figure or its track may not be there yet when the object starts, so this is asked again
    // every frame until a track plays; watching_ then keeps a second callback from being added.
    if (watching_ || !animator_ || !animator_->hasFigure())
        return;
    const skeleton::TrackHandle playing = animator_->player().state().current(kFirstTrack);
    if (!playing)
        return;
    watching_ = true;
    // The callback holds a handle, not the behaviour itself, so that it finds an empty handle if
    // the object went away before the animation ended.
    Ref<GameObject> self(&object());
    playing.onComplete([self] {
        if (self)
            self->destroy();
    });
}

namespace ImageExtensions {

void SetAlpha(Image* image, int alpha)
{
    if (!image) {
        writeConsoleError("Image is null.");
        return;
    }
    // An alpha of 128 gives about 0.502, 300 gives 1 and -5 gives 0.
    image->color.a = std::clamp(static_cast<float>(alpha) / kFullAlpha, 0.0f, 1.0f);
}

} // namespace ImageExtensions

} // namespace zorvak
