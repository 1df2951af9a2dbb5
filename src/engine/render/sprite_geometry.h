#pragma once

#include "engine/render/draw_commands.h"

#include <glm/vec2.hpp>

#include <vector>

namespace zorvak {

/// A corner of a sprite's triangles: where it is in the sprite's local space, and which point of the picture it
/// shows (0 to 1 across the picture, from its lower-left corner).
struct SpriteVertex {
    glm::vec2 position;
    glm::vec2 uv;
};

/// The triangles that show a picture over a local rectangle.
struct SpriteShape {
    Rect area;                                // local units
    Rect uvArea{0, 0, 1, 1};                  // the part of the picture shown over it
    std::optional<SliceBorders> localBorders; // nine-slice: the borders in local units...
    SliceBorders uvBorders;                   // ...and as parts of the picture
    std::optional<Fill> fill;
};

/// Appends triangles (three indices each, into `vertices`) for `shape`. Nine-slice borders shrink evenly when the
/// area is smaller than they are; a fill of 0 or less adds nothing.
void buildSpriteGeometry(const SpriteShape& shape, std::vector<SpriteVertex>& vertices, std::vector<int>& indices);

} // namespace zorvak
