#pragma once

#include <glm/vec2.hpp>

namespace zorvak {

class GameObject;

enum class PointerPhase { Down, Move, Up, Wheel };

/// One thing a finger or the mouse did, in design pixels of the scene on show (y up). The app maps window
/// coordinates to these; the mouse is pointer 0.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int pointerId = 0;
    glm::vec2 position{0, 0};
    /// Where this pointer went down.
    glm::vec2 pressPosition{0, 0};
    /// The movement since this pointer's previous event.
    glm::vec2 delta{0, 0};
    /// Wheel notches, positive away from the player.
    float wheel = 0;
    /// The object the press landed on: the top widget under it, or the world object that the world-press hook found.
    GameObject* pressTarget = nullptr;
};

/// Two fingers moving apart or together, as the app measures them in this frame.
struct PinchEvent {
    glm::vec2 center{0, 0};
    float distance = 0;
    float previousDistance = 0;
};

} // namespace zorvak
