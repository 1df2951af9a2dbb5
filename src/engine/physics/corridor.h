#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <span>

namespace zorvak {

/// The straight lane of a given width from one point to another, as the hook throw sees it: a unit standing in the
/// lane between the thrower and the chosen target blocks the throw. Only x and y count; edges belong to the lane.
struct Corridor {
    glm::vec2 from{0, 0};
    glm::vec2 to{0, 0};
    float width = 1;

    struct Line {
        glm::vec3 from;
        glm::vec3 to;
    };

    /// A lane of length zero holds only points on the line through its centre across the lane's width.
    bool contains(glm::vec2 point) const;

    /// The index of the first point inside the lane; nothing for none or an empty list.
    std::optional<std::size_t> firstInside(std::span<const glm::vec2> points) const;

    /// The lane's border as four lines for the debug view, from the given 3D ends: across the start, along one
    /// side, across the end, back along the other side.
    static std::array<Line, 4> outline(glm::vec3 from, glm::vec3 to, float width);
};

/// The offset of a point from a pivot, turned by an angle in radians about z; the pivot is not added back, so the
/// result lies in the pivot's own frame.
glm::vec2 rotateAroundPivot(glm::vec2 point, glm::vec2 pivot, float radians);

} // namespace zorvak
