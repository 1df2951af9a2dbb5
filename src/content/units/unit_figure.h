#pragma once

// The figure a unit template puts on its skeleton, by key (the template's own name). The table of figures answers
// it; a key it does not know gets the shared stand-in figure, so a unit is never invisible.

#include "engine/skeleton/skeleton_data.h"

#include <string_view>

namespace zorvak {

skeleton::SharedSkeletonData unitFigure(std::string_view key);

} // namespace zorvak
