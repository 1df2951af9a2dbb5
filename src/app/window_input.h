#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <optional>

union SDL_Event;

namespace zorvak {

class Window;
struct Rect;

/// The player's hands on the real window: the mouse (pointer 0), each finger as a pointer of its own with two making
/// a pinch, the wheel (one notch is 1), typed text and the input method's composition while a field has the focus,
/// the editing keys, and the window losing the focus. Window points are mapped onto the design canvas of the scene on
/// show and handed to the event system, once a frame before the world steps. F11 switches full screen.
class WindowInput {
public:
    explicit WindowInput(Window& window);
    ~WindowInput();
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    /// Hands over every event that came since the last call; false once the player closed the window.
    bool pollEvents();

    /// One event, as pollEvents hands it over; false for the request to quit.
    bool handle(const SDL_Event& event);

    /// Whether the window's contents may have been lost since the last call (shown, uncovered, resized), so that
    /// an unchanged frame must be drawn again all the same.
    bool takeContentsLost();

private:
    glm::vec2 fingerPoint(float x, float y) const;
    /// The pointer id of a finger, made up at its first touch; the mouse keeps 0.
    int fingerPointer(std::int64_t finger);
    void handleFinger(const SDL_Event& event);
    void pinchIfTwo();
    void handleKey(const SDL_Event& event);
    void showTextInput(bool active, std::optional<Rect> area);

    Window& window_;
    std::map<std::int64_t, int> fingers_;
    std::map<int, glm::vec2> fingerPositions_;
    std::optional<float> pinchDistance_;
    int nextFinger_ = 1;
    bool fullscreen_ = false;
    bool contentsLost_ = true;
};

} // namespace zorvak
