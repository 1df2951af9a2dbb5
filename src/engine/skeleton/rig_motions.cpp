/*
 * Gives a rig its full set of shared motions by picking the body plan of its kind and running that
 * plan's builders, then adds further names as copies. The bones and slots must be on the rig
 * first.
 */
#include "engine/skeleton/rig_motions.h"

#include "engine/skeleton/motion_parts.h"

namespace zorvak::skeleton {
namespace motion_parts {

void flinchTint(AnimationBuilder& animation, std::span<const std::string_view> slots)
{
    constexpr Color kFlinchTint{1, 0.55f, 0.55f, 1};
    constexpr Color kNoTint{1, 1, 1, 1};
    // White at both ends means the tint starts from and returns to the untinted look, strongest at
    // 0.06 and gone by 0.3.
    for (std::string_view slot : slots)
        animation.color(slot, {{0, kNoTint}, {kFlinchImpact, kFlinchTint, Curve::Smooth}, {kFlinchEnd, kNoTint}});
}

namespace {

const BodyPlan& planOf(RigKind kind)
{
    switch (kind) {
    case RigKind::TwoLegs:
        return kTwoLegPlan;
    case RigKind::FourLegs:
        return kFourLegPlan;
    case RigKind::Flyer:
        return kFlyerPlan;
    case RigKind::Crawler:
        return kCrawlerPlan;
    case RigKind::Building:
        return kBuildingPlan;
    }
    // Reached only by a value that is none of the enumerators.
    return kTwoLegPlan;
}

} // namespace

} // namespace motion_parts

void addRigMotions(RigBuilder& rig, RigKind kind)
{
    const motion_parts::BodyPlan& plan = motion_parts::planOf(kind);
    plan.breathe(rig);
    if (plan.run)
        plan.run(rig);
    plan.strike(rig);
    plan.cast(rig);
    plan.flinch(rig);
    plan.reel(rig);
    plan.fall(rig);
    // Must follow `breathe`, since an alias needs its source, and precede "role/dash", which
    // copies the run.
    if (!plan.run)
        rig.alias(motion::kRun, motion::kIdle);
    rig.alias("role/hit2", motion::kHit)
        .alias("role/counter", motion::kAttack)
        .alias("role/float", motion::kStun)
        .alias("role/dash", motion::kRun)
        .alias("role/lvup", motion::kSkill);
}

} // namespace zorvak::skeleton
