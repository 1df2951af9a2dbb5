#pragma once

#include "engine/skeleton/rig_builder.h"
#include "engine/skeleton/shared_rigs.h"

namespace zorvak::skeleton {

/// Adds the shared animations of a body plan (see `motion`) to a rig built with `addRigBones`, plus the other names
/// the units ask for: "role/hit2" (flinch of the player's side), "role/counter", "role/float", "role/dash" and
/// "role/lvup". A building has no legs: its run is its idle.
void addRigMotions(RigBuilder& rig, RigKind kind);

} // namespace zorvak::skeleton
