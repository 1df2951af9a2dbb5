#pragma once

#include "engine/input/pointer_event.h"

#include <vector>

namespace zorvak {

struct UiHit;

/// What a behaviour implements to hear the pointer. A press goes to the first behaviour, from the object under the
/// pointer up through its parents, that implements the handler for that event; the others never hear of it. Every
/// call is guarded: a handler that throws is a fault and ends only that call.

/// Down and up of a press that began on this object; up also comes when the press turns into a drag handled
/// elsewhere, so that a sunk button rises again.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
};

/// A press and release on the same handler without a drag or a long press in between.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& event) = 0;
};

/// A press held for the long-press time without moving past the drag threshold. A long press is not followed by a
/// click.
class LongPressHandler {
public:
    virtual ~LongPressHandler() = default;
    virtual void onLongPress(const PointerEvent& event) = 0;
};

/// A press that moved past the drag threshold: begin once, drag at every move, end at the release. A drag's release
/// is never a click.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent& event) = 0;
    virtual void onEndDrag(const PointerEvent&) {}
};

/// The mouse wheel over this object.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(const PointerEvent& event) = 0;
};

/// A two-finger pinch centred over this object.
class PinchHandler {
public:
    virtual ~PinchHandler() = default;
    virtual void onPinch(const PinchEvent& event) = 0;
};

/// Hears every pointer event before it is dispatched, with all the widgets under the pointer (top first, possibly
/// none): a panel that closes on a press outside it, a camera that pans whatever is on screen.
class PointerWatcher {
public:
    virtual ~PointerWatcher() = default;
    virtual void onPointerEvent(const PointerEvent&, const std::vector<UiHit>&) {}
    virtual void onPinchEvent(const PinchEvent&, const std::vector<UiHit>&) {}
};

} // namespace zorvak
