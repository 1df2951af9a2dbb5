#pragma once

// Where a unit with no position yet stands at its first deployment: the default point of its index. The lists hold
// five points; a sixth unit and later ones go round again, each lap 1.5 units further left, so that no two share
// a spot (forest 11 gives eight heroes and eight squads).

#include "game/core/records/stage_list.h"

#include <glm/vec3.hpp>

namespace zorvak {

inline constexpr float kLapShift = 1.5f;

/// The point of the index; the zero vector for an empty list.
glm::vec3 deployPoint(const PointList& points, int index);

} // namespace zorvak
