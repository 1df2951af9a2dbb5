/*
 * Holds a camera position inside a rectangle derived from the background and the view size. A map
 * is set up first, since the drag and zoom steps clamp against the bounds stored there. A press
 * must come before a drag, which measures from the pressed point.
 */
#include "game/versus/tournament/map_camera_rules.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace zorvak {

glm::vec2 CameraBounds::clamp(glm::vec2 at) const
{
    return {std::clamp(at.x, minX, maxX), std::clamp(at.y, minY, maxY)};
}

CameraBounds MapCameraRules::boundsFor(glm::vec2 centre, glm::vec2 backgroundSize, float size, float aspect)
{
    // A background 30 wide seen at size 5 and aspect 1.6 spares 30 - 16 = 14, so the camera may go
    // 7 to either side. A view larger than the background spares 0, which pins the camera to the
    // centre and keeps min from exceeding max for std::clamp.
    const float spareWidth = std::max(0.0f, backgroundSize.x - 2 * aspect * size);
    const float spareHeight = std::max(0.0f, backgroundSize.y - 2 * size);
    return {.minX = centre.x - spareWidth / 2,
            .maxX = centre.x + spareWidth / 2,
            .minY = centre.y - spareHeight / 2,
            .maxY = centre.y + spareHeight / 2};
}

void MapCameraRules::setup(glm::vec2 origin, glm::vec2 backgroundCentre, glm::vec2 backgroundSize, float baseSize,
                           float aspect)
{
    position_ = origin;
    backgroundCentre_ = backgroundCentre;
    backgroundSize_ = backgroundSize;
    aspect_ = aspect;
    // The bounds stay those of the base size until the next zoom.
    bounds_ = boundsFor(backgroundCentre, backgroundSize, baseSize, aspect);
    size_ = kMapViewSize;
}

void MapCameraRules::drag(glm::vec2 world)
{
    const glm::vec2 moved = bounds_.clamp(position_ + (pressed_ - world) * dragSensitivity);
    // The pointer stays where it is on the screen, so the world point under it shifts with the camera.
    pressed_ = world + (moved - position_);
    position_ = moved;
}

void MapCameraRules::zoom(float change)
{
    size_ = std::clamp(size_ + change, minZoom, maxZoom);
    // The bounds depend on the new size, so they are renewed before the position is clamped.
    bounds_ = boundsFor(backgroundCentre_, backgroundSize_, size_, aspect_);
    position_ = bounds_.clamp(position_);
}

float MapCameraRules::pinchChange(glm::vec2 a, glm::vec2 aMoved, glm::vec2 b, glm::vec2 bMoved)
{
    // Subtracting the movement gives the earlier touch points: 100 pixels apart before and 120 now
    // gives 0.2.
    return (glm::distance(a, b) - glm::distance(a - aMoved, b - bMoved)) * kPinchFactor;
}

} // namespace zorvak
