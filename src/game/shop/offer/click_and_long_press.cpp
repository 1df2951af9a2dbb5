/*
 * Turns pointer events and frame time into one of two callbacks. A press starts on pointer down,
 * `onFrame` checks the position and counts the time, and pointer up fires the short click only if
 * the press was neither cancelled nor already long.
 */
#include "game/shop/offer/click_and_long_press.h"

#include "engine/input/event_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace zorvak {

void ClickAndLongPress::onPointerDown(const PointerEvent&)
{
    pressTime_ = 0;
    isPressing_ = true;
    longPressTriggered_ = false;
}

void ClickAndLongPress::onPointerUp(const PointerEvent&)
{
    if (!isPressing_)
        return;
    isPressing_ = false;
    if (!longPressTriggered_ && onShortClick)
        tween::invokeSafely(onShortClick);
}

void ClickAndLongPress::pointerLeft()
{
    isPressing_ = false;
}

void ClickAndLongPress::onFrame()
{
    if (!isPressing_)
        return;
    const auto pointer = eventSystem().pointerPosition();
    // Without a `RectTransform` there is no area to leave, and only a missing pointer cancels.
    auto* area = object().get<RectTransform>();
    if (!pointer || (area && !area->canvasBounds().contains(*pointer))) {
        pointerLeft();
        return;
    }
    if (longPressTriggered_)
        return;
    pressTime_ += world().time().deltaTime;
    if (pressTime_ >= longPressTime) {
        longPressTriggered_ = true;
        if (onLongPress)
            tween::invokeSafely(onLongPress);
    }
}

} // namespace zorvak
