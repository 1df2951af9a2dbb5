/*
 * Routes pointer input to behaviours and typed text to the focused receiver. A press is recorded
 * in `pointers_` with the handlers found at that moment, and later moves, long presses and
 * releases work from that record instead of from what is then under the pointer; only a click
 * compares the two. Down, move, up, wheel and pinch reach the watchers before the handlers.
 * Handlers may call back into this class, so its state is changed before each delivery, and
 * references still needed are copied out first.
 */
#include "engine/input/event_system.h"

#include "engine/input/handler_lookup.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/fault.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <glm/geometric.hpp>

#include <string>

namespace zorvak {
namespace {

/// Calls one handler's method, guarded, when the handler is still there and still of that kind.
template <class Handler, class Call>
void deliver(const Ref<Behaviour>& target, std::string_view what, Call&& call)
{
    // The handler interfaces do not derive from `Behaviour`, so only a runtime cross-cast gets
    // from one to the other.
    auto* handler = dynamic_cast<Handler*>(target.get());
    if (!handler)
        return;
    const std::string where = std::string(what) + " on " + target->object().path();
    guarded(where, [&] { call(*handler); });
}

double now()
{
    return world().time().realTime;
}

} // namespace

GameObject* EventSystem::pressTargetAt(glm::vec2 point, const std::vector<UiHit>& hits) const
{
    // Any widget under the point shields the world: the hook is asked only when the UI has no hit.
    if (!hits.empty())
        return hits.front().object;
    if (!worldPressHook_)
        return nullptr;
    GameObject* found = nullptr;
    guarded("world press hook", [&] { found = worldPressHook_(point); });
    return found;
}

// Without a `pointer` the event counts as its own press position with no movement. With one,
// `lastPosition` must still hold the previous event's place: from (100, 50) to (103, 48) gives a
// delta of (3, -2).
PointerEvent EventSystem::eventFor(PointerPhase phase, int pointerId, glm::vec2 position, const Pointer* pointer) const
{
    PointerEvent event{.phase = phase, .pointerId = pointerId, .position = position, .pressPosition = position};
    if (pointer) {
        event.pressPosition = pointer->pressPosition;
        event.delta = position - pointer->lastPosition;
        event.pressTarget = pointer->target.get();
    }
    return event;
}

// Each watcher has its own guard, so one that throws does not keep the event from the rest.
void EventSystem::watch(const PointerEvent& event, const std::vector<UiHit>& hits)
{
    for (PointerWatcher* watcher : world().findAll<PointerWatcher>())
        guarded("pointer watcher", [&] { watcher->onPointerEvent(event, hits); });
}

std::optional<glm::vec2> EventSystem::pointerPosition(int pointerId) const
{
    const auto found = lastSeen_.find(pointerId);
    if (found == lastSeen_.end())
        return std::nullopt;
    return found->second;
}

void EventSystem::pointerDown(int pointerId, glm::vec2 position)
{
    lastSeen_[pointerId] = position;
    // A second down for an id that is still held first ends the old press, so its handlers get
    // their release before the record is replaced.
    if (pointers_.contains(pointerId))
        pointerUp(pointerId, position);
    const std::vector<UiHit> hits = raycastUi(position);
    GameObject* target = pressTargetAt(position, hits);
    Pointer pointer{.pressPosition = position, .lastPosition = position, .pressTime = now(), .target = target};
    PointerEvent event = eventFor(PointerPhase::Down, pointerId, position, nullptr);
    event.pressTarget = target;
    // Watchers run before the handlers are looked up, so a widget that a watcher disables no
    // longer receives this press.
    watch(event, hits);
    blurUnless(target);
    pointer.pressHandler = findHandler<PressHandler>(target);
    pointer.clickHandler = findHandler<ClickHandler>(target);
    // Stored before the delivery, so that a handler calling `cancelPresses` finds this press and
    // can end it.
    pointers_[pointerId] = pointer;
    deliver<PressHandler>(pointer.pressHandler, "pointer down", [&](PressHandler& h) { h.onPointerDown(event); });
}

EventSystem::Pointer* EventSystem::pressed(int pointerId)
{
    const auto found = pointers_.find(pointerId);
    return found == pointers_.end() ? nullptr : &found->second;
}

void EventSystem::pointerMove(int pointerId, glm::vec2 position)
{
    lastSeen_[pointerId] = position;
    const PointerEvent event = eventFor(PointerPhase::Move, pointerId, position, pressed(pointerId));
    // Moves come often; the widgets under them are looked up only when someone watches.
    if (!world().findAll<PointerWatcher>().empty())
        watch(event, raycastUi(position));
    // Handlers may end presses, so the press is looked up again after each call out.
    Pointer* pointer = pressed(pointerId);
    // With the default threshold of 10, a press at (100, 100) becomes a drag on reaching (106,
    // 108), exactly 10 away. The same move then also delivers the first `onDrag`.
    if (pointer && !pointer->dragging && glm::distance(position, pointer->pressPosition) >= dragThreshold_)
        beginDrag(*pointer, event);
    pointer = pressed(pointerId);
    if (!pointer)
        return;
    // The reference is copied and `lastPosition` written before the call, because the handler may
    // end the press and so destroy the record.
    const Ref<Behaviour> dragHandler = pointer->dragging ? pointer->dragHandler : nullptr;
    pointer->lastPosition = position;
    deliver<DragHandler>(dragHandler, "drag", [&](DragHandler& h) { h.onDrag(event); });
}

void EventSystem::beginDrag(Pointer& pointer, const PointerEvent& event)
{
    pointer.dragging = true;
    pointer.clickHandler.reset();
    // Looked up from the object that was pressed, not from whatever the pointer has reached by
    // now.
    pointer.dragHandler = findHandler<DragHandler>(pointer.target.get());
    // `releasePress` calls out and may lead to the record behind `pointer` being erased, so only
    // this copy is used afterwards.
    const Ref<Behaviour> dragHandler = pointer.dragHandler;
    PointerEvent begin = event;
    // The drag begins where the press went down, so the handler learns which point was grabbed.
    begin.position = pointer.pressPosition;
    begin.delta = {0, 0};
    // A behaviour that handles both press and drag keeps its press until the real release. Any
    // other press handler is released now, even when nothing handles the drag.
    if (pointer.pressHandler != dragHandler)
        releasePress(pointer, event);
    deliver<DragHandler>(dragHandler, "begin drag", [&](DragHandler& h) { h.onBeginDrag(begin); });
}

void EventSystem::releasePress(Pointer& pointer, const PointerEvent& event)
{
    // Emptying the stored reference before the call means a press gets one `onPointerUp` at most:
    // a release after a drag finds nothing left to call.
    const Ref<Behaviour> handler = pointer.pressHandler;
    pointer.pressHandler.reset();
    deliver<PressHandler>(handler, "pointer up", [&](PressHandler& h) { h.onPointerUp(event); });
}

void EventSystem::pointerUp(int pointerId, glm::vec2 position)
{
    lastSeen_[pointerId] = position;
    auto found = pointers_.find(pointerId);
    if (found == pointers_.end())
        return;
    // The record is copied and erased before anything is called, so handlers already see this
    // pointer as up and cannot end the same press twice.
    Pointer pointer = found->second;
    pointers_.erase(found);
    const PointerEvent event = eventFor(PointerPhase::Up, pointerId, position, &pointer);
    const std::vector<UiHit> hits = raycastUi(position);
    watch(event, hits);
    releasePress(pointer, event);
    if (pointer.dragging) {
        deliver<DragHandler>(pointer.dragHandler, "end drag", [&](DragHandler& h) { h.onEndDrag(event); });
        return;
    }
    if (pointer.longPressed || !pointer.clickHandler)
        return;
    // Handlers are compared, not objects: a press on a button's label released on its icon still
    // clicks when both lead up to the same handler.
    const Ref<Behaviour> releasedOn = findHandler<ClickHandler>(pressTargetAt(position, hits));
    if (releasedOn == pointer.clickHandler)
        deliver<ClickHandler>(releasedOn, "click", [&](ClickHandler& h) { h.onPointerClick(event); });
}

void EventSystem::cancelPresses()
{
    std::map<int, Pointer> pressed;
    // With the map swapped out, handlers see no presses, and what they start or cancel cannot
    // disturb this loop.
    pressed.swap(pointers_);
    for (auto& [pointerId, pointer] : pressed) {
        const PointerEvent event = eventFor(PointerPhase::Up, pointerId, pointer.lastPosition, &pointer);
        releasePress(pointer, event);
        if (pointer.dragging)
            deliver<DragHandler>(pointer.dragHandler, "end drag", [&](DragHandler& h) { h.onEndDrag(event); });
    }
}

void EventSystem::update()
{
    struct Due {
        Ref<Behaviour> handler;
        PointerEvent event;
    };
    // Collected first: a handler may end presses while the others wait.
    std::vector<Due> due;
    const double time = now();
    for (auto& [pointerId, pointer] : pointers_) {
        if (pointer.dragging || pointer.longPressed || time - pointer.pressTime < longPressSeconds_)
            continue;
        // A press without a long-press handler stays unmarked, so holding it for long can still
        // end in a click.
        Behaviour* handler = findHandler<LongPressHandler>(pointer.target.get());
        if (!handler)
            continue;
        // Marked before the delivery, so the long press fires once and the release gives no click.
        pointer.longPressed = true;
        due.push_back({handler, eventFor(PointerPhase::Down, pointerId, pointer.lastPosition, &pointer)});
    }
    for (const Due& press : due)
        deliver<LongPressHandler>(press.handler, "long press",
                                  [&](LongPressHandler& h) { h.onLongPress(press.event); });
}

void EventSystem::wheel(glm::vec2 position, float notches)
{
    // A wheel turn has no press record: its delta is zero, and its target is whatever lies under
    // the pointer now.
    PointerEvent event = eventFor(PointerPhase::Wheel, 0, position, nullptr);
    event.wheel = notches;
    const std::vector<UiHit> hits = raycastUi(position);
    event.pressTarget = pressTargetAt(position, hits);
    watch(event, hits);
    const Ref<Behaviour> handler = findHandler<ScrollHandler>(event.pressTarget);
    deliver<ScrollHandler>(handler, "scroll", [&](ScrollHandler& h) { h.onScroll(event); });
}

void EventSystem::pinch(const PinchEvent& event)
{
    const std::vector<UiHit> hits = raycastUi(event.center);
    for (PointerWatcher* watcher : world().findAll<PointerWatcher>())
        guarded("pointer watcher", [&] { watcher->onPinchEvent(event, hits); });
    const Ref<Behaviour> handler = findHandler<PinchHandler>(pressTargetAt(event.center, hits));
    deliver<PinchHandler>(handler, "pinch", [&](PinchHandler& h) { h.onPinch(event); });
}

// --- Text focus

void EventSystem::focus(TextInputReceiver& receiver)
{
    if (focused() == &receiver)
        return;
    // The old receiver hears its blur, and the hook its `false`, before the new one is focused;
    // the other order would leave text input switched off.
    blur();
    auto* behaviour = dynamic_cast<Behaviour*>(&receiver);
    focusedBehaviour_ = behaviour;
    focused_ = &receiver;
    guarded("text focus", [&] { receiver.onFocus(); });
    if (textInputHook_)
        guarded("text input hook", [&] { textInputHook_(true, receiver.textArea()); });
}

void EventSystem::blur()
{
    TextInputReceiver* receiver = focused();
    // The focus is cleared before `onBlur`, so a `blur` called from inside it finds nothing to do.
    focusedBehaviour_.reset();
    focused_ = nullptr;
    if (!receiver)
        return;
    guarded("text blur", [&] { receiver->onBlur(); });
    if (textInputHook_)
        guarded("text input hook", [&] { textInputHook_(false, std::nullopt); });
}

// `focused_` is a bare pointer to the object that `focusedBehaviour_` tracks, so it is handed out
// only while that reference is live and enabled. The two must be set and cleared together.
TextInputReceiver* EventSystem::focused() const
{
    const bool alive = focusedBehaviour_ && focusedBehaviour_->isActiveAndEnabled();
    return alive ? focused_ : nullptr;
}

// A press on the focused field or on any of its descendants keeps the focus; a press elsewhere, or
// on nothing, ends it.
void EventSystem::blurUnless(GameObject* target)
{
    if (!focused())
        return;
    const GameObject* owner = &focusedBehaviour_->object();
    for (GameObject* object = target; object; object = object->parent())
        if (object == owner)
            return;
    blur();
}

void EventSystem::textInput(std::string_view text)
{
    if (TextInputReceiver* receiver = focused())
        guarded("text input", [&] { receiver->onTextInput(text); });
}

void EventSystem::textEditing(std::string_view composition, int cursor)
{
    if (TextInputReceiver* receiver = focused())
        guarded("text editing", [&] { receiver->onTextEditing(composition, cursor); });
}

void EventSystem::textKey(TextKey key)
{
    if (TextInputReceiver* receiver = focused())
        guarded("text key", [&] { receiver->onTextKey(key); });
}

// Drops everything silently: unlike `cancelPresses` and `blur`, it calls no handler, receiver or
// hook.
void EventSystem::reset()
{
    pointers_.clear();
    lastSeen_.clear();
    worldPressHook_ = nullptr;
    textInputHook_ = nullptr;
    focusedBehaviour_.reset();
    focused_ = nullptr;
    dragThreshold_ = kDefaultDragThreshold;
    longPressSeconds_ = kDefaultLongPressSeconds;
}

EventSystem& eventSystem()
{
    static EventSystem instance;
    return instance;
}

} // namespace zorvak
