/*
 * Translates SDL events into calls on the event system, with positions converted to design
 * coordinates. Each poll drains SDL's queue through handle, which sends mouse, wheel and text
 * events on directly and passes fingers and keys to their own helpers. Finger events share the
 * maps of pointer numbers and last positions, from which pinches are worked out. In the other
 * direction, the event system calls a hook here to switch SDL's text input on and off.
 */
#include "app/window_input.h"

#include "engine/base/rect.h"
#include "engine/input/event_system.h"
#include "engine/render/window.h"

#include <SDL.h>
#include <glm/geometric.hpp>

#include <cmath>
#include <utility>

namespace zorvak {
namespace {

constexpr int kMousePointer = 0;

/// The editing keys a focused field takes.
std::optional<TextKey> textKeyOf(SDL_Keycode key)
{
    switch (key) {
    case SDLK_BACKSPACE:
        return TextKey::Backspace;
    case SDLK_DELETE:
        return TextKey::Delete;
    case SDLK_LEFT:
        return TextKey::Left;
    case SDLK_RIGHT:
        return TextKey::Right;
    case SDLK_HOME:
        return TextKey::Home;
    case SDLK_END:
        return TextKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return TextKey::Submit;
    default:
        return std::nullopt;
    }
}

/// Fingers come as mouse events too; those are left to the finger events.
bool fromTouch(Uint32 mouse)
{
    // SDL marks the mouse events it makes from touches with this id. Without the test one tap
    // would arrive twice, as pointer 0 and as the finger's own pointer.
    return mouse == SDL_TOUCH_MOUSEID;
}

} // namespace

WindowInput::WindowInput(Window& window) : window_(window)
{
    // SDL starts with text input on; it is wanted only while a field has the focus.
    SDL_StopTextInput();
    eventSystem().setTextInputHook([this](bool active, std::optional<Rect> area) { showTextInput(active, area); });
}

WindowInput::~WindowInput()
{
    // The hook captured this object, so it must not outlive it.
    eventSystem().setTextInputHook({});
}

bool WindowInput::takeContentsLost()
{
    // Reading clears the flag. It starts out true, so the first call reports a loss even before
    // any window event.
    return std::exchange(contentsLost_, false);
}

bool WindowInput::pollEvents()
{
    SDL_Event event;
    bool open = true;
    // handle stands before the && so that events queued behind a quit request are still delivered;
    // one false keeps the result false.
    while (SDL_PollEvent(&event))
        open = handle(event) && open;
    return open;
}

bool WindowInput::handle(const SDL_Event& event)
{
    EventSystem& events = eventSystem();
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !fromTouch(event.button.which))
            events.pointerDown(kMousePointer, window_.pointToDesign({event.button.x, event.button.y}));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && !fromTouch(event.button.which))
            events.pointerUp(kMousePointer, window_.pointToDesign({event.button.x, event.button.y}));
        break;
    case SDL_MOUSEMOTION:
        if (!fromTouch(event.motion.which))
            events.pointerMove(kMousePointer, window_.pointToDesign({event.motion.x, event.motion.y}));
        break;
    case SDL_MOUSEWHEEL: {
        if (fromTouch(event.wheel.which))
            break;
        // A flipped wheel reports its direction reversed, so the sign is turned back. The precise
        // value keeps fractions of a notch from smooth wheels and touchpads.
        const float notches =
            event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        events.wheel(window_.pointToDesign({x, y}), notches);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event);
        break;
    case SDL_TEXTINPUT:
        events.textInput(event.text.text);
        break;
    case SDL_TEXTEDITING:
        events.textEditing(event.edit.text, event.edit.start);
        break;
    case SDL_KEYDOWN:
        handleKey(event);
        break;
    case SDL_WINDOWEVENT:
        // A window that loses the focus may never hear the release; sunk buttons rise again.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            events.cancelPresses();
        if (event.window.event == SDL_WINDOWEVENT_SHOWN || event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESTORED)
            contentsLost_ = true;
        break;
    default:
        break;
    }
    return true;
}

// A touch at (0.5, 0.25) in a window of 1000 by 800 pixels is pixel (500, 200), which the viewport
// then maps to the design canvas.
glm::vec2 WindowInput::fingerPoint(float x, float y) const
{
    // Fingers come as fractions of the window, which are the same fractions of what is drawn.
    return window_.viewport().toDesign(glm::vec2{x, y} * glm::vec2(window_.pixelSize()));
}

int WindowInput::fingerPointer(std::int64_t finger)
{
    // A finger keeps its number until it is lifted. The counter only goes up, so a later touch
    // gets a new number even if SDL reuses the finger's id.
    auto found = fingers_.find(finger);
    if (found == fingers_.end())
        found = fingers_.emplace(finger, nextFinger_++).first;
    return found->second;
}

void WindowInput::handleFinger(const SDL_Event& event)
{
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const int pointer = fingerPointer(touch.fingerId);
    const glm::vec2 point = fingerPoint(touch.x, touch.y);
    EventSystem& events = eventSystem();
    if (event.type == SDL_FINGERDOWN) {
        fingerPositions_[pointer] = point;
        // The set of fingers has changed, so the old distance no longer compares; the next
        // movement sets a new starting distance instead of reporting a jump.
        pinchDistance_.reset();
        events.pointerDown(pointer, point);
        return;
    }
    if (event.type == SDL_FINGERMOTION) {
        fingerPositions_[pointer] = point;
        events.pointerMove(pointer, point);
        pinchIfTwo();
        return;
    }
    // The release goes out while the finger still has its number; only then are its position and
    // number forgotten.
    events.pointerUp(pointer, point);
    fingerPositions_.erase(pointer);
    fingers_.erase(touch.fingerId);
    pinchDistance_.reset();
}

void WindowInput::pinchIfTwo()
{
    // With three or more fingers down there is no pinch, just as with one.
    if (fingerPositions_.size() != 2)
        return;
    const glm::vec2 first = fingerPositions_.begin()->second;
    const glm::vec2 second = std::next(fingerPositions_.begin())->second;
    const float distance = glm::distance(first, second);
    // The first movement of a pair compares the distance with itself and sends nothing. If that
    // distance was 100 and the next is 120, the pinch reports 120 with 100 as the previous
    // distance.
    const float previous = pinchDistance_.value_or(distance);
    pinchDistance_ = distance;
    if (distance != previous)
        eventSystem().pinch({.center = (first + second) / 2.0f, .distance = distance, .previousDistance = previous});
}

void WindowInput::handleKey(const SDL_Event& event)
{
    const SDL_Keycode key = event.key.keysym.sym;
    // Holding F11 sends repeats, which must not flip the mode back and forth. The key works
    // whether or not a field has the focus.
    if (key == SDLK_F11 && event.key.repeat == 0) {
        fullscreen_ = !fullscreen_;
        window_.setFullscreen(fullscreen_);
        return;
    }
    // Repeats do pass here, so a held Backspace goes on deleting.
    if (!eventSystem().focused())
        return;
    if (const auto edit = textKeyOf(key))
        eventSystem().textKey(*edit);
}

void WindowInput::showTextInput(bool active, std::optional<Rect> area)
{
    if (!active) {
        SDL_StopTextInput();
        return;
    }
    if (area) {
        // The input method places its candidates by window points, y down.
        SDL_Window* shown = SDL_RenderGetWindow(window_.renderer());
        glm::ivec2 points{0, 0};
        if (shown)
            SDL_GetWindowSize(shown, &points.x, &points.y);
        // Window points per pixel: a window 800 points wide and drawn 1600 pixels wide gives 0.5.
        // A window of unknown size counts as one point per pixel, which also avoids a scale of
        // zero.
        const glm::vec2 perPoint = points.x > 0 ? glm::vec2(points) / glm::vec2(window_.pixelSize()) : glm::vec2{1, 1};
        const Viewport view = window_.viewport();
        // Design y grows upwards, so the top edge of the area is y plus height.
        const glm::vec2 topLeft = view.toPixels({area->x, area->y + area->height}) * perPoint;
        const glm::vec2 bottomRight = view.toPixels({area->x + area->width, area->y}) * perPoint;
        SDL_Rect rect{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                      static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                      static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
        SDL_SetTextInputRect(&rect);
    }
    SDL_StartTextInput();
}

} // namespace zorvak
