#pragma once

#include <glm/vec2.hpp>

namespace zorvak {

/// Where a text sits in its box, or a layout's children in its rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The alignment as fractions of a rectangle from its lower-left corner: TopLeft is (0, 1), BottomRight (1, 0).
glm::vec2 alignmentFraction(Alignment alignment);

} // namespace zorvak
