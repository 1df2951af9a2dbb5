/*
 * Each new value is limited, stored and shown by setValueWithoutNotify; setValue adds the call to
 * the listeners. Presses and drags become values in follow, and changes to the range or to
 * rounding pass the current value through setValue again.
 */
#include "engine/ui/slider.h"

#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace zorvak {

void Slider::setRange(float min, float max)
{
    min_ = min;
    // std::clamp requires the low end not to exceed the high one, so a reversed range collapses to
    // min.
    max_ = std::max(min, max);
    setValue(value_);
}

void Slider::setWholeNumbers(bool whole)
{
    wholeNumbers_ = whole;
    setValue(value_);
}

float Slider::accepted(float value) const
{
    const float clamped = std::clamp(value, min_, max_);
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::setValue(float value)
{
    const float old = value_;
    setValueWithoutNotify(value);
    // Compares stored values, not the requested one: asking for 5 when already at a maximum of 1
    // calls nobody.
    if (value_ != old)
        onValueChanged.invoke(where("value change"), value_);
}

void Slider::setValueWithoutNotify(float value)
{
    value_ = accepted(value);
    showValue();
}

float Slider::normalizedValue() const
{
    return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_);
}

void Slider::onPointerDown(const PointerEvent& event)
{
    Selectable::onPointerDown(event);
    follow(event);
}

void Slider::onDrag(const PointerEvent& event)
{
    follow(event);
}

void Slider::follow(const PointerEvent& event)
{
    if (!isInteractable())
        return;
    const UiFrame frame = rectTransformOf(object()).frame();
    const glm::vec2 local = frame.localPoint(event.position);
    // A NaN would pass through the clamp below and end up as the value.
    if (frame.rect.width <= 0 || std::isnan(local.x))
        return;
    // A 200 wide bar with a centred pivot starts at -100, so a local x of 50 gives 150 / 200 =
    // 0.75.
    const float fraction = std::clamp((local.x - frame.rect.x) / frame.rect.width, 0.0f, 1.0f);
    setValue(min_ + fraction * (max_ - min_));
}

void Slider::showValue()
{
    const float fraction = normalizedValue();
    if (fillRect)
        fillRect->setAnchors({0, 0}, {fraction, 1});
    // Both anchors share one x, so the handle moves without stretching sideways.
    if (handleRect)
        handleRect->setAnchors({fraction, 0}, {fraction, 1});
}

} // namespace zorvak
