#pragma once

#include "engine/skeleton/rig_builder.h"

namespace zorvak::skeleton {

/// Adds the shared animations of the two-legged rig (see `motion`), plus the other names the units ask for:
/// "role/hit2" (flinch of the player's side), "role/counter", "role/float", "role/dash" and "role/lvup".
void addTwoLegMotions(RigBuilder& rig);

} // namespace zorvak::skeleton
