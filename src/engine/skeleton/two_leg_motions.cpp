#include "engine/skeleton/two_leg_motions.h"

#include "engine/skeleton/shared_rigs.h"

namespace zorvak::skeleton {
namespace {

using enum Curve;

// Slots that take the red of a flinch: every piece of the figure but its shadow and effect.
constexpr std::string_view kFleshSlots[] = {"leg_back", "arm_back", "body", "leg_front", "head", "arm_front"};

constexpr Color kFlinchTint{1, 0.55f, 0.55f, 1};
constexpr Color kNoTint{1, 1, 1, 1};

void breathe(RigBuilder& rig)
{
    rig.animation(motion::kIdle)
        .scale("body", {{0, {1, 1}, Smooth}, {0.6f, {1.02f, 1.04f}, Smooth}, {1.2f, {1, 1}}})
        .translate("head", {{0, {0, 0}, Smooth}, {0.6f, {0, 1.5f}, Smooth}, {1.2f, {0, 0}}})
        .rotate("arm_front", {{0, 0, Smooth}, {0.6f, 4, Smooth}, {1.2f, 0}})
        .rotate("arm_back", {{0, 0, Smooth}, {0.6f, -4, Smooth}, {1.2f, 0}});
}

void run(RigBuilder& rig)
{
    constexpr float kStride = 32;
    constexpr float kSwing = 28;
    rig.animation(motion::kRun)
        .rotate("leg_front", {{0, kStride, Smooth}, {0.25f, -kStride, Smooth}, {0.5f, kStride}})
        .rotate("leg_back", {{0, -kStride, Smooth}, {0.25f, kStride, Smooth}, {0.5f, -kStride}})
        .rotate("arm_front", {{0, -kSwing, Smooth}, {0.25f, kSwing, Smooth}, {0.5f, -kSwing}})
        .rotate("arm_back", {{0, kSwing, Smooth}, {0.25f, -kSwing, Smooth}, {0.5f, kSwing}})
        .translate("hip", {{0, {0, 0}, Smooth},
                           {0.125f, {0, 4}, Smooth},
                           {0.25f, {0, 0}, Smooth},
                           {0.375f, {0, 4}, Smooth},
                           {0.5f, {0, 0}}})
        .rotate("body", {{0, -8}, {0.5f, -8}});
}

void strike(RigBuilder& rig)
{
    constexpr float kWindUpEnd = 0.3f;
    constexpr float kStrikeAt = 0.4f;
    rig.animation(motion::kAttack)
        // Back over the shoulder, then down over the top to the front, ending a full turn round at rest.
        .rotate("arm_front", {{0, 0, Smooth}, {kWindUpEnd, -135}, {kStrikeAt, -300, Smooth}, {0.7f, -360}})
        .rotate("body", {{0, 0, Smooth}, {kWindUpEnd, 10}, {kStrikeAt, -14, Smooth}, {0.7f, 0}})
        .translate("hip", {{0, {0, 0}, Smooth}, {kWindUpEnd, {-4, 0}}, {kStrikeAt, {8, 0}, Smooth}, {0.7f, {0, 0}}})
        .rotate("head", {{0, 0, Smooth}, {kWindUpEnd, 6}, {kStrikeAt, -6, Smooth}, {0.7f, 0}})
        .event(kStrikeAt, motion::kStrikeEvent);
}

void cast(RigBuilder& rig)
{
    constexpr float kRaised = 0.35f;
    constexpr float kRelease = 0.55f;
    rig.animation(motion::kSkill)
        .rotate("arm_front", {{0, 0, Smooth}, {kRaised, 150}, {kRelease, 150, Smooth}, {0.9f, 0}})
        .rotate("arm_back", {{0, 0, Smooth}, {kRaised, -150}, {kRelease, -150, Smooth}, {0.9f, 0}})
        .scale("body", {{0, {1, 1}, Smooth}, {kRaised, {1.04f, 1.08f}}, {kRelease, {1, 1}, Smooth}, {0.9f, {1, 1}}})
        .translate("root", {{0, {0, 0}, Smooth}, {kRaised, {0, 6}, Smooth}, {0.9f, {0, 0}}})
        .event(kRelease, "skill");
}

void flinch(RigBuilder& rig)
{
    constexpr float kImpact = 0.06f;
    constexpr float kEnd = 0.3f;
    AnimationBuilder animation = rig.animation(motion::kHit);
    animation.rotate("body", {{0, 0}, {kImpact, 12, Smooth}, {kEnd, 0}})
        .rotate("head", {{0, 0}, {kImpact, 10, Smooth}, {kEnd, 0}})
        .translate("hip", {{0, {0, 0}}, {kImpact, {-5, 0}, Smooth}, {kEnd, {0, 0}}});
    for (std::string_view slot : kFleshSlots)
        animation.color(slot, {{0, kNoTint}, {kImpact, kFlinchTint, Smooth}, {kEnd, kNoTint}});
}

void reel(RigBuilder& rig)
{
    rig.animation(motion::kStun)
        .rotate("head", {{0, -10, Smooth}, {0.5f, 10, Smooth}, {1, -10}})
        .rotate("body", {{0, 5, Smooth}, {0.5f, -5, Smooth}, {1, 5}})
        .rotate("arm_front", {{0, -20}, {1, -20}})
        .rotate("arm_back", {{0, 20}, {1, 20}})
        .translate("hip", {{0, {0, -2}, Smooth}, {0.5f, {0, -4}, Smooth}, {1, {0, -2}}});
}

void fall(RigBuilder& rig)
{
    constexpr float kDown = 0.5f;
    rig.animation(motion::kDeath)
        .rotate("hip", {{0, 0}, {0.1f, -8, Smooth}, {kDown, 84, Smooth}, {0.6f, 80}})
        .translate("hip", {{0, {0, 0}, Smooth}, {kDown, {-10, -24}, Smooth}, {0.6f, {-10, -22}}})
        .rotate("head", {{0, 0, Smooth}, {kDown, 10}})
        .rotate("leg_front", {{0, 0, Smooth}, {kDown, -30}})
        .rotate("arm_front", {{0, 0, Smooth}, {kDown, 60}})
        .duration(0.8f);
}

} // namespace

void addTwoLegMotions(RigBuilder& rig)
{
    breathe(rig);
    run(rig);
    strike(rig);
    cast(rig);
    flinch(rig);
    reel(rig);
    fall(rig);
    rig.alias("role/hit2", motion::kHit)
        .alias("role/counter", motion::kAttack)
        .alias("role/float", motion::kStun)
        .alias("role/dash", motion::kRun)
        .alias("role/lvup", motion::kSkill);
}

} // namespace zorvak::skeleton
