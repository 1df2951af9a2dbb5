/*
 * Stateless geometry for the shots, which take a step and then test whether they have arrived. The
 * angle uses x and y only, while the step and the distance test use all three axes.
 */
#include "game/units/projectile/flight.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

namespace zorvak::flight {
namespace {

constexpr float kStill = 0.00001f;
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

} // namespace

float angleTowards(glm::vec3 from, glm::vec3 to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * kDegreesPerRadian;
}

glm::vec3 stepTowards(glm::vec3 from, glm::vec3 aim, float distance)
{
    const glm::vec3 way = aim - from;
    const float length = glm::length(way);
    // Keeps the division below away from a zero length.
    if (length <= kStill)
        return from;
    if (distance >= length)
        return aim;
    return from + way / length * distance;
}

bool reached(glm::vec3 at, glm::vec3 aim, float hitDistance)
{
    return glm::length(aim - at) <= hitDistance;
}

} // namespace zorvak::flight
