#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cmath>
#include <numbers>

namespace zorvak {

/// A 2D placement: where an object's local axes point and where its origin lies. Transforms of the scene compose
/// into one of these before they reach the renderer.
struct Affine2 {
    glm::vec2 xAxis{1, 0};
    glm::vec2 yAxis{0, 1};
    glm::vec2 origin{0, 0};

    static Affine2 translation(glm::vec2 offset) { return {{1, 0}, {0, 1}, offset}; }

    static Affine2 scaling(glm::vec2 scale) { return {{scale.x, 0}, {0, scale.y}, {0, 0}}; }

    /// Scale first, then rotate (radians, anticlockwise), then move; a negative scale flips.
    static Affine2 fromParts(glm::vec2 position, float rotation, glm::vec2 scale)
    {
        const float c = std::cos(rotation);
        const float s = std::sin(rotation);
        return {{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, position};
    }

    glm::vec2 apply(glm::vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }

    glm::vec2 applyToVector(glm::vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }

    /// This after `inner`: inner's output is this one's input.
    Affine2 operator*(const Affine2& inner) const
    {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }

    /// The placement that undoes this one, for taking a tap back into an object's space; a placement that
    /// squashes everything onto a line has none, and gives the identity.
    Affine2 inverse() const
    {
        const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
        if (determinant == 0)
            return {};
        const glm::vec2 x{yAxis.y / determinant, -xAxis.y / determinant};
        const glm::vec2 y{-yAxis.x / determinant, xAxis.x / determinant};
        return {x, y, -(x * origin.x + y * origin.y)};
    }

    /// The larger stretch along either axis: how many output units one local unit can cover.
    float largestScale() const { return std::max(glm::length(xAxis), glm::length(yAxis)); }

    bool isAxisAligned() const { return xAxis.y == 0 && yAxis.x == 0; }

    bool operator==(const Affine2&) const = default;
};

/// Rigs and transforms are written in degrees; the maths wants radians.
inline float radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

} // namespace zorvak
