#pragma once

#include <glm/vec2.hpp>

namespace zorvak {

/// Where a widget hangs in its parent: a corner, an edge's middle, the centre, or stretched over the whole parent.
/// The widget's own pivot is the same point of itself, so an offset of (0, 0) puts it flush in that place.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Stretch };

/// The anchor as a fraction of the parent's rectangle from its lower-left corner.
glm::vec2 anchorPoint(Anchor anchor);

} // namespace zorvak
