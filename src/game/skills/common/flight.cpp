/*
 * Small vector and timing sums for things that fly in a straight line.
 */
#include "game/skills/common/flight.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

namespace zorvak {
namespace {

constexpr float kShortest = 0.00001f;
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

} // namespace

glm::vec3 headingTowards(glm::vec3 from, glm::vec3 to)
{
    const glm::vec3 offset = to - from;
    const float length = glm::length(offset);
    // The threshold keeps two nearly equal points from causing a division by zero or a direction
    // made of rounding noise.
    return length < kShortest ? glm::vec3(0, 0, 0) : offset / length;
}

float headingDegrees(glm::vec3 offset)
{
    return std::atan2(offset.y, offset.x) * kDegreesPerRadian;
}

float flightSeconds(float distance, float speed)
{
    return speed > 0 ? distance / speed : 0;
}

bool hasFlownItsRange(float seconds, glm::vec3 at, glm::vec3 start, float range, float speed, RangeTest test)
{
    // Ends the flight of a thing that never moves; with speed 0 the limit is 0, so it is done at
    // once.
    if (seconds >= flightSeconds(range, speed))
        return true;
    if (test == RangeTest::Spatial)
        return glm::length(at - start) > range;
    const float dx = at.x - start.x;
    const float dy = at.y - start.y;
    // Exactly at the range counts as flown here but not in the spatial test: an offset of (3, 4)
    // with range 5 gives 25 >= 25.
    return dx * dx + dy * dy >= range * range;
}

} // namespace zorvak
