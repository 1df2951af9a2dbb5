#pragma once

// Does any of a set of units stand in the lane of a given width that runs straight from A to B? The hook throw
// asks before it throws, so that a unit between the thrower and the chosen target blocks it. Edges belong to the
// lane; only x and y count.

#include "engine/physics/corridor.h"
#include "engine/scene/game_object.h"

#include <glm/vec2.hpp>

#include <vector>

namespace zorvak {

class D2GraphicsChecker {
public:
    /// Missing objects are skipped; an empty list gives false.
    static bool AreGameObjectsInRectangle(glm::vec2 pointA, glm::vec2 pointB, float width,
                                          const std::vector<GameObject*>& objects);
    /// The lane's outline as four lines, for a debug view.
    static std::array<Corridor::Line, 4> DrawRectangle(glm::vec3 pointA, glm::vec3 pointB, float width = 1);
};

} // namespace zorvak
