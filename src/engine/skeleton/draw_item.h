#pragma once

#include "engine/base/affine.h"
#include "engine/base/color.h"

#include <glm/vec2.hpp>

#include <array>
#include <string_view>

namespace zorvak::skeleton {

/// One picture of a posed figure for the renderer, in the space its owner placed the figure in (y up).
struct DrawItem {
    std::string_view picture; ///< resource path; points into the figure's shared data
    Affine2 transform;        ///< maps the picture's unit square, centred on the origin, into the figure's space
    Color color;
    int order = 0; ///< back to front

    /// The picture's corners, counter-clockwise from the lower left.
    std::array<glm::vec2, 4> corners() const
    {
        constexpr float kHalf = 0.5f;
        return {transform.apply({-kHalf, -kHalf}), transform.apply({kHalf, -kHalf}), transform.apply({kHalf, kHalf}),
                transform.apply({-kHalf, kHalf})};
    }
};

} // namespace zorvak::skeleton
