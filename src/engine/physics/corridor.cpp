/*
 * Tests points against a straight lane and builds the lane's outline. contains() turns a point
 * into the lane's own frame, where two comparisons with half the width and half the length settle
 * it; firstInside() applies that in list order, and outline() works from its own 3D ends.
 */
#include "engine/physics/corridor.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace zorvak {
namespace {

/// Ends closer than this give the lane no direction.
constexpr float kNoLength = 1e-5f;

glm::vec3 unitOrZero(glm::vec3 v)
{
    const float length = glm::length(v);
    return length > kNoLength ? v / length : glm::vec3{0, 0, 0};
}

} // namespace

glm::vec2 rotateAroundPivot(glm::vec2 point, glm::vec2 pivot, float radians)
{
    const glm::vec2 offset = point - pivot;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {offset.x * c - offset.y * s, offset.x * s + offset.y * c};
}

bool Corridor::contains(glm::vec2 point) const
{
    const float length = glm::distance(from, to);
    const glm::vec2 direction = length > kNoLength ? (to - from) / length : glm::vec2{0, 0};
    const glm::vec2 center = (from + to) / 2.0f;
    const float angle = std::atan2(direction.y, direction.x);
    // Turning by the negative angle lays the lane along x. For a lane from (0, 0) to (0, 4) of
    // width 1, the point (0.4, 3) has offset (0.4, 1) from the centre and becomes (1, -0.4), which
    // is inside 2 by 0.5.
    const glm::vec2 local = rotateAroundPivot(point, center, -angle);
    return std::abs(local.y) <= width / 2 && std::abs(local.x) <= length / 2;
}

std::optional<std::size_t> Corridor::firstInside(std::span<const glm::vec2> points) const
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (contains(points[i]))
            return i;
    }
    return std::nullopt;
}

std::array<Corridor::Line, 4> Corridor::outline(glm::vec3 from, glm::vec3 to, float width)
{
    const glm::vec3 along = unitOrZero(to - from);
    // For a lane along +x this is -y. Ends that coincide, or differ in z alone, give a zero side,
    // and the outline loses its width.
    const glm::vec3 side = unitOrZero(glm::cross(along, glm::vec3{0, 0, 1}));
    const glm::vec3 half = side * (width / 2);
    return {{{from + half, from - half}, {from - half, to - half}, {to - half, to + half}, {to + half, from + half}}};
}

} // namespace zorvak
