#include "game/units/view/overhead_bar.h"

#include "engine/scene/game_object.h"
#include "engine/view/sprite_renderer.h"

#include <algorithm>

namespace zorvak {
namespace {

constexpr float kFullSlider = 100;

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

} // namespace zorvak
