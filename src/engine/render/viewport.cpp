/*
 * Fits the design canvas into a pixel area and converts points between the two. All conversions
 * rest on one scale and one offset, so toDesign has to stay the exact inverse of designToPixels, y
 * flip included.
 */
#include "engine/render/viewport.h"

#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

namespace zorvak {
namespace {

/// Room left around a free window for the desktop's title bar and panels.
constexpr float kDisplayShare = 0.9f;

} // namespace

Viewport Viewport::letterbox(glm::vec2 design, glm::vec2 pixels)
{
    Viewport viewport;
    viewport.design = design;
    // The smaller ratio wins: a 1000x2000 design in 1000x1000 pixels gets scale 0.5 and a bar of
    // 250 pixels on the left and right. The floor keeps the scale above zero for an empty window,
    // since toDesign divides by it.
    viewport.scale = std::max(1e-6f, std::min(pixels.x / design.x, pixels.y / design.y));
    viewport.offset = (pixels - design * viewport.scale) * 0.5f;
    return viewport;
}

Affine2 Viewport::designToPixels() const
{
    return {{scale, 0}, {0, -scale}, {offset.x, offset.y + design.y * scale}};
}

glm::vec2 Viewport::toDesign(glm::vec2 pixel) const
{
    return {(pixel.x - offset.x) / scale, design.y - (pixel.y - offset.y) / scale};
}

glm::vec4 Viewport::pixelArea() const
{
    return {offset.x, offset.y, design.x * scale, design.y * scale};
}

glm::ivec2 fitWindowToDisplay(glm::vec2 design, glm::ivec2 usableDisplay)
{
    const glm::vec2 room = glm::vec2(usableDisplay) * kDisplayShare;
    const float scale = std::min({1.0f, room.x / design.x, room.y / design.y});
    return {std::max(1, static_cast<int>(std::lround(design.x * scale))),
            std::max(1, static_cast<int>(std::lround(design.y * scale)))};
}

} // namespace zorvak
