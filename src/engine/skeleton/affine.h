#pragma once

#include <glm/vec2.hpp>

namespace zorvak::skeleton {

/// A 2D placement: rotation, scale and shear in the four factors, then a shift. Maps a point of a part's own space
/// to its parent's (or to the figure's, for a bone's world placement).
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float x = 0;
    float y = 0;

    /// Scale, then rotate by `degrees` counter-clockwise, then shift.
    static Affine make(glm::vec2 shift, float degrees, glm::vec2 scale);

    glm::vec2 apply(glm::vec2 point) const { return {a * point.x + c * point.y + x, b * point.x + d * point.y + y}; }

    /// This placement after `inner`: inner first, then this one.
    Affine operator*(const Affine& inner) const;
};

} // namespace zorvak::skeleton
