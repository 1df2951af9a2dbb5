#pragma once

#include "engine/input/pointer_event.h"
#include "engine/input/text_input_receiver.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui_raycast.h"

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace zorvak {

class Behaviour;
class GameObject;

/// Turns the app's plain pointer events into presses, clicks, long presses, drags, wheel turns and pinches on widgets
/// and on world objects, and holds the text focus. A press goes to the top widget under it; a press that hits no
/// widget goes to the object that the world-press hook names (a unit under the finger), which then gets its press,
/// drag and release the same way. There is one, reached through `eventSystem()`.
///
/// The app feeds it once a frame, before the world steps: mouse button and finger events as `pointerDown`,
/// `pointerMove` and `pointerUp` (the mouse is pointer 0, each finger its own id), the wheel, the pinch of two fingers,
/// and, while a field has the focus, the system's text input, composition and editing keys; then `update` after the
/// step. Positions are in design pixels of the scene on show, y up; the app maps the window's letterbox to them.
class EventSystem {
public:
    /// Finds the world object under a design point, or nullptr; the app connects it to the camera and the colliders.
    using WorldPressHook = std::function<GameObject*(glm::vec2 point)>;
    /// Told when a text field gains the focus (with where its text shows, when it knows) and when it loses it
    /// (`active` false), so that the app switches the system's text input on or off and places the input method's
    /// candidates.
    using TextInputHook = std::function<void(bool active, std::optional<Rect> area)>;

    static constexpr float kDefaultDragThreshold = 10;
    static constexpr float kDefaultLongPressSeconds = 0.5f;

    // --- Pointer events from the app
    void pointerDown(int pointerId, glm::vec2 position);
    void pointerMove(int pointerId, glm::vec2 position);
    void pointerUp(int pointerId, glm::vec2 position);
    void wheel(glm::vec2 position, float notches);
    void pinch(const PinchEvent& event);
    /// Once a frame after the events: fires long presses that have been held long enough (in real time).
    void update();
    /// Ends every press without a click, as when the window loses the focus or the system takes a touch back: sunk
    /// buttons rise and drags end where they are.
    void cancelPresses();

    void setWorldPressHook(WorldPressHook hook) { worldPressHook_ = std::move(hook); }
    /// What a press at the point would land on: the top widget of `hits` (the UI hit test there), else the world
    /// object under it, else nothing.
    GameObject* pressTargetAt(glm::vec2 point, const std::vector<UiHit>& hits) const;
    /// Design pixels a press may move and still be a click.
    void setDragThreshold(float pixels) { dragThreshold_ = pixels; }
    void setLongPressSeconds(float seconds) { longPressSeconds_ = seconds; }
    bool isPressed(int pointerId) const { return pointers_.contains(pointerId); }
    /// Fingers (or the mouse) down now: the battle camera pans with one only.
    int pressedCount() const { return static_cast<int>(pointers_.size()); }
    /// Where a pointer was last seen, pressed or not (the mouse hovers); nothing before its first event.
    std::optional<glm::vec2> pointerPosition(int pointerId = 0) const;

    // --- Text focus and typed text from the app
    void focus(TextInputReceiver& receiver);
    void blur();
    TextInputReceiver* focused() const;
    void textInput(std::string_view text);
    void textEditing(std::string_view composition, int cursor);
    void textKey(TextKey key);
    void setTextInputHook(TextInputHook hook) { textInputHook_ = std::move(hook); }

    /// Forgets presses, focus and hooks; for tests.
    void reset();

private:
    struct Pointer {
        glm::vec2 pressPosition{0, 0};
        glm::vec2 lastPosition{0, 0};
        double pressTime = 0;
        Ref<GameObject> target;
        Ref<Behaviour> pressHandler;
        Ref<Behaviour> clickHandler;
        bool dragging = false;
        Ref<Behaviour> dragHandler;
        bool longPressed = false;
    };

    Pointer* pressed(int pointerId);
    PointerEvent eventFor(PointerPhase phase, int pointerId, glm::vec2 position, const Pointer* pointer) const;
    void watch(const PointerEvent& event, const std::vector<UiHit>& hits);
    void beginDrag(Pointer& pointer, const PointerEvent& event);
    void releasePress(Pointer& pointer, const PointerEvent& event);
    void blurUnless(GameObject* target);

    std::map<int, Pointer> pointers_;
    std::map<int, glm::vec2> lastSeen_;
    WorldPressHook worldPressHook_;
    TextInputHook textInputHook_;
    float dragThreshold_ = kDefaultDragThreshold;
    float longPressSeconds_ = kDefaultLongPressSeconds;
    Ref<Behaviour> focusedBehaviour_;
    TextInputReceiver* focused_ = nullptr;
};

EventSystem& eventSystem();

} // namespace zorvak
