/*
 * Does the arithmetic of rectangles, deriving corners and centre from the stored values on each
 * call.
 */
#pragma once

#include <glm/vec2.hpp>

namespace zorvak {

/// An axis-aligned rectangle by its lower-left corner and size, in whatever units its owner uses.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect centered(glm::vec2 center, glm::vec2 size)
    {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
    glm::vec2 size() const { return {width, height}; }

    // All four edges count as inside: a rectangle from 0 with width 10 contains x = 10.
    bool contains(glm::vec2 point) const
    {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }

    // The comparisons are strict, so rectangles that only share an edge do not overlap: 0 to 10
    // and 10 to 20 fail at 10 < 10.
    bool overlaps(const Rect& other) const
    {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }

    bool operator==(const Rect&) const = default;
};

} // namespace zorvak
