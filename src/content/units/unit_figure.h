#pragma once

// The figure a unit template puts on its skeleton, by key (the template's own name, or any name the figure table
// knows). A key the table does not know gets a stand-in figure, so a unit is never invisible.

#include "engine/skeleton/skeleton_player.h"

#include <string_view>

namespace zorvak {

skeleton::SharedSkeletonData unitFigure(std::string_view key);

/// Puts the unit's figure on a player: its rig, the skin of its look, and the facing the unit rules expect. Our
/// figures are drawn facing right; the rules take a skeleton at scale 1 as facing left, so the figure is mirrored.
void wearUnitFigure(skeleton::SkeletonPlayer& player, std::string_view key);

} // namespace zorvak
