#pragma once

// Tells a short press from a long one on an offer slot: holding for `longPressTime` seconds of game time fires the
// long press once, and a release before that is a short click. Sliding off the slot cancels the press.

#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"

#include <functional>

namespace zorvak {

class ClickAndLongPress final : public Behaviour, public PressHandler {
public:
    float longPressTime = 0.5f;
    std::function<void()> onShortClick;
    std::function<void()> onLongPress;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    /// The pointer left the slot.
    void pointerLeft();

    std::string_view typeName() const override { return "ClickAndLongPress"; }

protected:
    void onFrame() override;

private:
    bool isPressing_ = false;
    float pressTime_ = 0;
    bool longPressTriggered_ = false;
};

} // namespace zorvak
