#pragma once

#include "engine/base/color.h"
#include "engine/skeleton/rig_builder.h"

#include <span>
#include <string_view>

// The pieces that the shared animations of the body plans are written with.
namespace zorvak::skeleton::motion_parts {

/// When the strike of every attack lands, and when every cast lets go: the same for all plans, so the game can time
/// hits and effects without knowing the figure.
inline constexpr float kStrikeAt = 0.4f;
inline constexpr float kAttackEnd = 0.7f;
inline constexpr float kReleaseAt = 0.55f;
inline constexpr float kCastEnd = 0.9f;
inline constexpr float kFlinchImpact = 0.06f;
inline constexpr float kFlinchEnd = 0.3f;
inline constexpr float kFallEnd = 0.8f;

/// Reddens the named slots at the impact of a flinch and lets the colour come back.
void flinchTint(AnimationBuilder& animation, std::span<const std::string_view> slots);

/// The shared animations of one body plan, each the builder of one motion; a plan without a run (a building) runs as
/// it breathes.
struct BodyPlan {
    using Build = void (*)(RigBuilder&);
    Build breathe = nullptr;
    Build run = nullptr;
    Build strike = nullptr;
    Build cast = nullptr;
    Build flinch = nullptr;
    Build reel = nullptr;
    Build fall = nullptr;
};

extern const BodyPlan kTwoLegPlan;
extern const BodyPlan kFourLegPlan;
extern const BodyPlan kFlyerPlan;
extern const BodyPlan kCrawlerPlan;
extern const BodyPlan kBuildingPlan;

} // namespace zorvak::skeleton::motion_parts
