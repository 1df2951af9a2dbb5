#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace zorvak {

class Canvas;
class GameObject;
class Graphic;

/// One widget under a point.
struct UiHit {
    GameObject* object;
    Graphic* graphic;
    Canvas* canvas;
};

/// Every press target under a canvas point, top first: canvases by falling sort order, then each canvas from the
/// last drawn to the first. Only shown, enabled graphics marked as press targets count, and none inside a canvas
/// group that lets presses pass or outside a clipping viewport above them.
std::vector<UiHit> raycastUi(glm::vec2 point);

} // namespace zorvak
