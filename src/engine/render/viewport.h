#pragma once

#include "engine/base/affine.h"
#include "engine/base/orientation.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace zorvak {

/// Where the design canvas lands in the window's pixels: scaled to fit whole and centred, with bars on the sides
/// that do not match. Design space has its origin at the canvas's lower-left corner, y up; pixels have theirs at the
/// window's top-left, y down.
struct Viewport {
    glm::vec2 design{kPortraitDesignSize};
    float scale = 1;        // pixels per design unit
    glm::vec2 offset{0, 0}; // the canvas's top-left corner, in pixels

    static Viewport letterbox(glm::vec2 design, glm::vec2 pixels);

    Affine2 designToPixels() const;
    glm::vec2 toPixels(glm::vec2 designPoint) const { return designToPixels().apply(designPoint); }
    glm::vec2 toDesign(glm::vec2 pixel) const;

    /// The canvas's own area in pixels: left, top, width, height.
    glm::vec4 pixelArea() const;
};

/// The size of a free window for a canvas of `design` size: as large as the design asks, but no larger than most of
/// the display's usable area, and always of the design's shape.
glm::ivec2 fitWindowToDisplay(glm::vec2 design, glm::ivec2 usableDisplay);

} // namespace zorvak
