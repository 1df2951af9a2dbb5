#pragma once

// Straight flight of skill objects: the heading fixed at start and the turn of the art to face it. A heading from a
// point to itself is zero, and a thing with a zero heading stays where it is for its life.

#include <glm/vec3.hpp>

namespace zorvak {

/// Unit vector from `from` to `to`, or zero when they are closer than a hundred-thousandth of a unit.
glm::vec3 headingTowards(glm::vec3 from, glm::vec3 to);

/// The angle of an offset in the view plane, in degrees from +x.
float headingDegrees(glm::vec3 offset);

/// How long a thing flying `distance` at `speed` is in the air; a thing that cannot move lands at once.
float flightSeconds(float distance, float speed);

/// How a straight flight measures its range: strictly in the plane, or in space with the bound included.
enum class RangeTest { Planar, Spatial };

/// A thing on a straight line is done when it has left its range, or, having no line to fly, once it has been in
/// the air as long as its range takes at its speed.
bool hasFlownItsRange(float seconds, glm::vec3 at, glm::vec3 start, float range, float speed, RangeTest test);

} // namespace zorvak
