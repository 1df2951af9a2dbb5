#pragma once

// Between the screen and the battlefield: the world point under a design point through the scene's main camera, the
// camera's aspect, and the world-press hook that tells the input system which battlefield object a press landed on.

#include <glm/vec2.hpp>

namespace zorvak {

class GameObject;

/// The world point under a design point of the scene on show; the point itself when there is no camera.
glm::vec2 worldPointOf(glm::vec2 designPoint);
/// The main camera's width over its height.
float cameraAspect();
/// The battlefield object whose collider lies under the design point: the first one that a drag-to-place controller
/// would pick up, else the first one of all; nullptr over empty ground.
GameObject* worldObjectAt(glm::vec2 designPoint);
/// Connects `worldObjectAt` to the input system; doing it again changes nothing.
void connectWorldPress();

} // namespace zorvak
