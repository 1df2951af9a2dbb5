/*
 * Builds 2D placements and chains them, so that a part's placement can be carried into its
 * parent's space.
 */
#include "engine/skeleton/affine.h"

#include <cmath>
#include <numbers>

namespace zorvak::skeleton {

Affine Affine::make(glm::vec2 shift, float degrees, glm::vec2 scale)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // At 90 degrees and scale (2, 1), the point (1, 0) lands on (0, 2) before the shift.
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, shift.x, shift.y};
}

Affine Affine::operator*(const Affine& inner) const
{
    return {
        a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
        b * inner.c + d * inner.d, a * inner.x + c * inner.y + x, b * inner.x + d * inner.y + y,
    };
}

} // namespace zorvak::skeleton
