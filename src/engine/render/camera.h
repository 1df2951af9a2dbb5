#pragma once

#include "engine/base/affine.h"

#include <glm/vec2.hpp>

namespace zorvak {

/// The camera that looks at the battlefield and maps: it shows `size` world units above and below its centre, and
/// as much to the sides as its aspect (width over height) allows; an aspect of 0 takes the canvas's own.
struct Camera {
    glm::vec2 center{0, 0};
    float size = 5;
    float aspect = 0;

    /// From world units to the design space of a canvas of `design` size.
    Affine2 worldToDesign(glm::vec2 design) const;

    glm::vec2 designToWorld(glm::vec2 design, glm::vec2 designPoint) const;
};

} // namespace zorvak
