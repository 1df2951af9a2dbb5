#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/listeners.h"
#include "engine/ui/selectable.h"

namespace zorvak {

class RectTransform;

/// A bar with a handle that a finger drags from left to right: the music volume, a loading bar. Its listeners hear
/// only real changes, whether the finger or the code made them.
class Slider : public Selectable, public DragHandler {
public:
    Listeners<float> onValueChanged;
    /// The filled part, stretched from the left edge to the value.
    Ref<RectTransform> fillRect;
    /// The handle, standing at the value.
    Ref<RectTransform> handleRect;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    /// Keeps the value inside the new range (which tells the listeners when that moves it).
    void setRange(float min, float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);

    float value() const { return value_; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    /// The value as a fraction of the range, 0 to 1.
    float normalizedValue() const;

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

    std::string_view typeName() const override { return "Slider"; }

protected:
    void onCreate() override { showValue(); }

private:
    float accepted(float value) const;
    void follow(const PointerEvent& event);
    void showValue();

    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

} // namespace zorvak
