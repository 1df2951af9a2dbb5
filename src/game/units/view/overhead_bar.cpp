/*
 * Draws the state of a unit's overhead bar: callers push widths, pictures and slider values in
 * through the setters, which write straight to the sprite renderers and skip a part whose
 * reference is empty. By itself the bar acts in the late frame, where it joins the bounds of its
 * sprites, tests them against the unit heads listed for this frame and eases the opacity of its
 * parts. No field stores the fade: each step starts from the alpha the ground sprite has now.
 */
#include "game/units/view/overhead_bar.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/widgets/depth_sort.h"
#include "game/core/widgets/see_through_prop.h"

#include <algorithm>
#include <glm/common.hpp>
#include <optional>

namespace zorvak {
namespace {

constexpr float kFullSlider = 100;

/// The smallest rectangle that holds both.
Rect unionOf(const Rect& a, const Rect& b)
{
    const glm::vec2 low = glm::min(a.min(), b.min());
    const glm::vec2 high = glm::max(a.max(), b.max());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

OverheadBar* OverheadBar::of(GameObject& unit)
{
    GameObject* bar = unit.find(kObjectName);
    return bar ? bar->get<OverheadBar>() : nullptr;
}

void OverheadBar::show(bool shown)
{
    object().setActive(shown);
}

float OverheadBar::backgroundWidth() const
{
    const SpriteRenderer* ground = hpbg.get();
    return ground ? ground->size.x : 0;
}

void OverheadBar::setFillWidth(float width)
{
    if (SpriteRenderer* fill = hp.get())
        fill->size.x = std::max(0.0f, width);
}

void OverheadBar::setFillSprite(std::string_view path)
{
    if (SpriteRenderer* fill = hp.get())
        fill->setPicture(std::string(path));
}

void OverheadBar::showSlider(SpriteRenderer* fill, float fullWidth, bool shown, int value)
{
    if (!fill)
        return;
    // The slider object holds the fill; hiding it hides the whole slider.
    GameObject& slider = fill->object().parent() ? *fill->object().parent() : fill->object();
    slider.setActive(shown);
    // The value is clamped before scaling: 50 gives half of fullWidth, -5 gives 0 and 130 gives
    // the full width.
    fill->size.x = fullWidth * std::clamp(static_cast<float>(value), 0.0f, kFullSlider) / kFullSlider;
}

void OverheadBar::showShield(bool shown, int value)
{
    showSlider(shieldFill.get(), sliderWidth, shown, value);
}

void OverheadBar::showStun(bool shown, int value)
{
    showSlider(stunFill.get(), sliderWidth, shown, value);
}

void OverheadBar::showStunIcon(bool shown)
{
    if (GameObject* icon = stunIcon.get())
        icon->setActive(shown);
}

float OverheadBar::alpha() const
{
    const SpriteRenderer* ground = hpbg.get();
    return ground ? ground->color.a : 1;
}

bool OverheadBar::coversAnotherHead()
{
    std::optional<Rect> drawn;
    for (const SpriteRenderer* part : object().getAllInChildren<SpriteRenderer>()) {
        const Rect bounds = spriteBounds(*part);
        drawn = drawn ? unionOf(*drawn, bounds) : bounds;
    }
    const GameObject* unit = object().parent();
    // The bar's own unit is in the list of heads too; without this entry to skip, a bar could fade
    // for its own unit.
    const UnitFootSort* own = unit ? unit->get<UnitFootSort>() : nullptr;
    // No sprite means no rectangle, and then the bar covers nothing.
    return drawn && std::ranges::any_of(unitHeadsThisFrame(), [&](const UnitHead& head) {
               return head.unit != own && head.head.overlaps(*drawn);
           });
}

void OverheadBar::onLateFrame()
{
    const float target = coversAnotherHead() ? kSeeThroughAlpha : 1.0f;
    // On the frame step, as the props fade: a deployment holds the game clock.
    const float step = GameTime::kStep / SeeThroughProp::kFadeSeconds * (1 - kSeeThroughAlpha);
    // A whole fade crosses 0.7, from 1 to 0.3, and the step is one frame's share of that, so it
    // takes kFadeSeconds either way. The min and max stop it exactly at the target.
    const float now = alpha();
    const float eased = now < target ? std::min(now + step, target) : std::max(now - step, target);
    for (SpriteRenderer* part : object().getAllInChildren<SpriteRenderer>(true))
        part->color = part->color.withAlpha(eased);
}

} // namespace zorvak
