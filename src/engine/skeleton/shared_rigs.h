#pragma once

#include "engine/skeleton/rig_builder.h"

#include <string_view>

namespace zorvak::skeleton {

/// The few body plans that every figure is built on. A unit is a skin of pieces on one of them, so all figures of a
/// plan share its animations.
enum class RigKind { TwoLegs, FourLegs, Flyer, Crawler, Building };

/// The animations every rig carries; the game asks for them by these names.
namespace motion {
inline constexpr std::string_view kIdle = "role/idle";   ///< breathing in place
inline constexpr std::string_view kRun = "role/run";     ///< running
inline constexpr std::string_view kAttack = "role/atk";  ///< wind-up and strike; sends `kStrikeEvent` as it lands
inline constexpr std::string_view kSkill = "role/skill"; ///< casting
inline constexpr std::string_view kHit = "role/hit";     ///< flinching
inline constexpr std::string_view kStun = "role/spell";  ///< reeling, while stunned
inline constexpr std::string_view kDeath = "role/sleep"; ///< falling, one-shot
inline constexpr std::string_view kStrikeEvent = "atk";  ///< an attack lands
inline constexpr std::string_view kCastEvent = "skill";  ///< a cast lets go
} // namespace motion

/// Adds the bones and slots of a body plan. Every slot's set-up attachment is named after the slot, so a skin fills
/// a slot by giving an attachment of that name; the slot "effect" is empty in the default skin and shows only what an
/// effect skin puts there.
void addRigBones(RigBuilder& rig, RigKind kind);

} // namespace zorvak::skeleton
