/*
 * Defines the key frames of the two-legged figure's shared animations and gathers the functions
 * that add them into one body plan. Each function takes a rig builder and adds one animation,
 * timed in seconds, with angles in degrees. The curve in a key shapes the way to the next key, so
 * a key without one leads on in a straight blend, and the last key of a list needs none.
 */
#include "engine/skeleton/motion_parts.h"
#include "engine/skeleton/shared_rigs.h"

namespace zorvak::skeleton::motion_parts {
namespace {

using enum Curve;

// Slots that take the red of a flinch: every piece of the figure but its shadow and effect.
constexpr std::string_view kFleshSlots[] = {"leg_back", "arm_back", "body", "leg_front", "head", "arm_front"};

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
    // Front and back limbs swing in opposition. Halfway through the first swing, at 0.125, a leg
    // is at 32 - 64 * 0.5 = 0, so the legs pass each other just as the hip is at its highest;
    // hence two rises in one cycle.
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
    // The windup must end before the strike moment, since keys have to stay in time order. The
    // event shares its time with the arm's -300 key, so the hit falls where the fast swing ends.
    constexpr float kWindUpEnd = 0.3f;
    rig.animation(motion::kAttack)
        // Back over the shoulder, then down over the top to the front, ending a full turn round at rest.
        .rotate("arm_front", {{0, 0, Smooth}, {kWindUpEnd, -135}, {kStrikeAt, -300, Smooth}, {kAttackEnd, -360}})
        .rotate("body", {{0, 0, Smooth}, {kWindUpEnd, 10}, {kStrikeAt, -14, Smooth}, {kAttackEnd, 0}})
        .translate("hip",
                   {{0, {0, 0}, Smooth}, {kWindUpEnd, {-4, 0}}, {kStrikeAt, {8, 0}, Smooth}, {kAttackEnd, {0, 0}}})
        .rotate("head", {{0, 0, Smooth}, {kWindUpEnd, 6}, {kStrikeAt, -6, Smooth}, {kAttackEnd, 0}})
        .event(kStrikeAt, motion::kStrikeEvent);
}

void cast(RigBuilder& rig)
{
    // Equal arm keys at the raised and release times hold the pose between them, while the body
    // already shrinks back to its normal size.
    constexpr float kRaised = 0.35f;
    rig.animation(motion::kSkill)
        .rotate("arm_front", {{0, 0, Smooth}, {kRaised, 150}, {kReleaseAt, 150, Smooth}, {kCastEnd, 0}})
        .rotate("arm_back", {{0, 0, Smooth}, {kRaised, -150}, {kReleaseAt, -150, Smooth}, {kCastEnd, 0}})
        .scale("body",
               {{0, {1, 1}, Smooth}, {kRaised, {1.04f, 1.08f}}, {kReleaseAt, {1, 1}, Smooth}, {kCastEnd, {1, 1}}})
        .translate("root", {{0, {0, 0}, Smooth}, {kRaised, {0, 6}, Smooth}, {kCastEnd, {0, 0}}})
        .event(kReleaseAt, motion::kCastEvent);
}

void flinch(RigBuilder& rig)
{
    AnimationBuilder animation = rig.animation(motion::kHit);
    animation.rotate("body", {{0, 0}, {kFlinchImpact, 12, Smooth}, {kFlinchEnd, 0}})
        .rotate("head", {{0, 0}, {kFlinchImpact, 10, Smooth}, {kFlinchEnd, 0}})
        .translate("hip", {{0, {0, 0}}, {kFlinchImpact, {-5, 0}, Smooth}, {kFlinchEnd, {0, 0}}});
    // The tint goes onto the same animation as the movement, which is why the builder is kept in a
    // variable.
    flinchTint(animation, kFleshSlots);
}

void reel(RigBuilder& rig)
{
    // Head and body lean opposite ways, and first and last keys match, so a loop wraps without a
    // jump.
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
    // The hip tips back to -8, overshoots to 84 and settles at 80. Parts whose keys end at 0.5
    // hold their last value for the rest of the fall.
    rig.animation(motion::kDeath)
        .rotate("hip", {{0, 0}, {0.1f, -8, Smooth}, {kDown, 84, Smooth}, {0.6f, 80}})
        .translate("hip", {{0, {0, 0}, Smooth}, {kDown, {-10, -24}, Smooth}, {0.6f, {-10, -22}}})
        .rotate("head", {{0, 0, Smooth}, {kDown, 10}})
        .rotate("leg_front", {{0, 0, Smooth}, {kDown, -30}})
        .rotate("arm_front", {{0, 0, Smooth}, {kDown, 60}})
        .duration(kFallEnd);
}

} // namespace

// A const at namespace scope is private to its source file by default; extern lets other files
// link to the plan, while the functions stay reachable through its pointers.
extern const BodyPlan kTwoLegPlan{
    .breathe = breathe, .run = run, .strike = strike, .cast = cast, .flinch = flinch, .reel = reel, .fall = fall};

} // namespace zorvak::skeleton::motion_parts
