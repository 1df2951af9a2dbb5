#pragma once

// Does any of a set of units stand in the lane of a given width that runs straight from A to B? The hook throw
// asks before it throws, so that a unit between the thrower and the chosen target blocks it. Edges belong to the
// lane; only x and y count.

#include "engine/base/color.h"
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
    /// The lane's outline as four lines, each to be shown for `duration` seconds in `color`; leaving the colour out
    /// (transparent black) draws in opaque red.
    struct Outline {
        std::array<Corridor::Line, 4> lines;
        float duration = 0;
        Color color;
    };
    /// Only a debug view shows it; a player's build draws nothing.
    static Outline DrawRectangle(glm::vec3 pointA, glm::vec3 pointB, float width = 1, float duration = 10,
                                 Color color = {0, 0, 0, 0});
};

} // namespace zorvak
