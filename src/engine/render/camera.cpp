/*
 * Turns a camera into a scale and an offset from world to design units, and undoes them by
 * subtracting that offset and dividing by each axis's scale.
 */
#include "engine/render/camera.h"

#include <algorithm>

namespace zorvak {
namespace {

// Floor for the half-height, so that a zero size cannot divide by zero.
constexpr float kSmallestSize = 1e-4f;

} // namespace

Affine2 Camera::worldToDesign(glm::vec2 design) const
{
    const float halfHeight = std::max(size, kSmallestSize);
    const float shownAspect = aspect > 0 ? aspect : design.x / design.y;
    const glm::vec2 perUnit{design.x / (2 * halfHeight * shownAspect), design.y / (2 * halfHeight)};
    return {{perUnit.x, 0}, {0, perUnit.y}, design * 0.5f - center * perUnit};
}

glm::vec2 Camera::designToWorld(glm::vec2 design, glm::vec2 designPoint) const
{
    const auto toDesign = worldToDesign(design);
    return (designPoint - toDesign.origin) / glm::vec2(toDesign.xAxis.x, toDesign.yAxis.y);
}

} // namespace zorvak
