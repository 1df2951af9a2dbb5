#pragma once

namespace zorvak {

/// Distances in from the four edges of a rectangle, in design pixels: a layout's padding, the border of a nine-slice
/// panel that keeps its size while the middle stretches.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

} // namespace zorvak
