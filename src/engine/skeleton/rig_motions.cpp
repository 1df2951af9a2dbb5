#include "engine/skeleton/rig_motions.h"

#include "engine/skeleton/motion_parts.h"

namespace zorvak::skeleton {
namespace motion_parts {

void flinchTint(AnimationBuilder& animation, std::span<const std::string_view> slots)
{
    constexpr Color kFlinchTint{1, 0.55f, 0.55f, 1};
    constexpr Color kNoTint{1, 1, 1, 1};
    for (std::string_view slot : slots)
        animation.color(slot, {{0, kNoTint}, {kFlinchImpact, kFlinchTint, Curve::Smooth}, {kFlinchEnd, kNoTint}});
}

} // namespace motion_parts

void addRigMotions(RigBuilder& rig, RigKind kind)
{
    using namespace motion_parts;
    switch (kind) {
    case RigKind::TwoLegs:
        addTwoLegMotions(rig);
        break;
    case RigKind::FourLegs:
        addFourLegMotions(rig);
        break;
    case RigKind::Flyer:
        addFlyerMotions(rig);
        break;
    case RigKind::Crawler:
        addCrawlerMotions(rig);
        break;
    case RigKind::Building:
        addBuildingMotions(rig);
        rig.alias(motion::kRun, motion::kIdle);
        break;
    }
    rig.alias("role/hit2", motion::kHit)
        .alias("role/counter", motion::kAttack)
        .alias("role/float", motion::kStun)
        .alias("role/dash", motion::kRun)
        .alias("role/lvup", motion::kSkill);
}

} // namespace zorvak::skeleton
