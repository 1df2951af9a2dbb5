#pragma once

// What the shots share: the facing angle towards a point and one homing step that never passes its aim.

#include <glm/vec3.hpp>

namespace zorvak::flight {

/// Degrees about the view axis from `from` towards `to`.
float angleTowards(glm::vec3 from, glm::vec3 to);

/// One frame's move of `distance` towards `aim`, stopping on it rather than jumping past: a fast shot on a slow
/// frame would otherwise swing back and forth over its hit distance for ever.
glm::vec3 stepTowards(glm::vec3 from, glm::vec3 aim, float distance);

/// Whether a shot at `at` has reached `aim`.
bool reached(glm::vec3 at, glm::vec3 aim, float hitDistance);

} // namespace zorvak::flight
