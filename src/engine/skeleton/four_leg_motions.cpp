/*
 * Builds the seven motions of the four-legged plan, each by one function that opens its own
 * animation on the rig and keys bones by name. The functions share no state and leave only through
 * the plan table at the end, whose pointers `addRigMotions` calls. Every bone and slot named here
 * must already be on the rig, or the builder throws. Legs, head and tail are children of the body,
 * so their keyed angles come on top of the body's.
 */
#include "engine/skeleton/motion_parts.h"
#include "engine/skeleton/shared_rigs.h"

// A beast on four legs faces right: its head is at +x, so turning the body anticlockwise rears it up, and its tail
// points left, so turning the tail clockwise raises it.
namespace zorvak::skeleton::motion_parts {
namespace {

using enum Curve;

// Shadow and effect are left out, so a flinch reddens the beast but not the ground under it or an
// effect drawn over it.
constexpr std::string_view kFleshSlots[] = {"leg_front_far",  "leg_back_far",  "tail", "body",
                                            "leg_front_near", "leg_back_near", "head"};

void breathe(RigBuilder& rig)
{
    // First and last keys match on every bone, so a repeat begins exactly where the last breath
    // ended.
    rig.animation(motion::kIdle)
        .scale("body", {{0, {1, 1}, Smooth}, {0.7f, {1.02f, 1.04f}, Smooth}, {1.4f, {1, 1}}})
        .translate("head", {{0, {0, 0}, Smooth}, {0.7f, {0, 1.5f}, Smooth}, {1.4f, {0, 0}}})
        .rotate("tail", {{0, -8, Smooth}, {0.7f, 8, Smooth}, {1.4f, -8}});
}

void run(RigBuilder& rig)
{
    // A leg hangs down from its joint, so a positive angle swings it forward. At 0 the near front
    // leg is at +34 and the near back leg at -34, the full stretch; at 0.225 both have swung under
    // the lifted body. The far legs reach only 0.7 * 34 = 23.8 when stretched, which keeps them
    // from hiding exactly behind the near ones.
    constexpr float kStride = 34;
    rig.animation(motion::kRun)
        .rotate("leg_front_near", {{0, kStride, Smooth}, {0.225f, -kStride, Smooth}, {0.45f, kStride}})
        .rotate("leg_front_far", {{0, 0.7f * kStride, Smooth}, {0.225f, -kStride, Smooth}, {0.45f, 0.7f * kStride}})
        .rotate("leg_back_near", {{0, -kStride, Smooth}, {0.225f, kStride, Smooth}, {0.45f, -kStride}})
        .rotate("leg_back_far", {{0, -0.7f * kStride, Smooth}, {0.225f, kStride, Smooth}, {0.45f, -0.7f * kStride}})
        .translate("body", {{0, {0, 0}, Smooth}, {0.225f, {0, 5}, Smooth}, {0.45f, {0, 0}}})
        .rotate("body", {{0, -4, Smooth}, {0.225f, 4, Smooth}, {0.45f, -4}})
        .rotate("tail", {{0, -15}, {0.45f, -15}});
}

void strike(RigBuilder& rig)
{
    // Must stay below `kStrikeAt` (0.4), because the builder sorts keys by time and a later
    // wind-up would land after the blow. Body and head add up: the head tilts 10 + 12 = 22 degrees
    // up at 0.3 and 10 + 16 = 26 down at 0.4.
    constexpr float kWindUpEnd = 0.3f;
    rig.animation(motion::kAttack)
        .rotate("body", {{0, 0, Smooth}, {kWindUpEnd, 10}, {kStrikeAt, -10, Smooth}, {kAttackEnd, 0}})
        .translate("body",
                   {{0, {0, 0}, Smooth}, {kWindUpEnd, {-6, 2}}, {kStrikeAt, {12, -2}, Smooth}, {kAttackEnd, {0, 0}}})
        .rotate("head", {{0, 0, Smooth}, {kWindUpEnd, 12}, {kStrikeAt, -16, Smooth}, {kAttackEnd, 0}})
        .rotate("leg_front_near", {{0, 0, Smooth}, {kWindUpEnd, 30}, {kStrikeAt, -20, Smooth}, {kAttackEnd, 0}})
        .event(kStrikeAt, motion::kStrikeEvent);
}

void cast(RigBuilder& rig)
{
    // Equal body and head angles at 0.35 and 0.55 hold the reared pose until the release, with the
    // head at 16 + 22 = 38 degrees.
    constexpr float kRaised = 0.35f;
    rig.animation(motion::kSkill)
        .rotate("body", {{0, 0, Smooth}, {kRaised, 16}, {kReleaseAt, 16, Smooth}, {kCastEnd, 0}})
        .rotate("head", {{0, 0, Smooth}, {kRaised, 22}, {kReleaseAt, 22, Smooth}, {kCastEnd, 0}})
        .scale("body",
               {{0, {1, 1}, Smooth}, {kRaised, {1.05f, 1.06f}}, {kReleaseAt, {1, 1}, Smooth}, {kCastEnd, {1, 1}}})
        .rotate("tail", {{0, 0, Smooth}, {kRaised, -30}, {kCastEnd, 0}})
        .event(kReleaseAt, motion::kCastEvent);
}

void flinch(RigBuilder& rig)
{
    // Kept in a named variable because `flinchTint` takes the builder by reference and must add
    // its colour keys to this same animation.
    AnimationBuilder animation = rig.animation(motion::kHit);
    animation.rotate("body", {{0, 0}, {kFlinchImpact, 8, Smooth}, {kFlinchEnd, 0}})
        .rotate("head", {{0, 0}, {kFlinchImpact, 12, Smooth}, {kFlinchEnd, 0}})
        .translate("body", {{0, {0, 0}}, {kFlinchImpact, {-5, 0}, Smooth}, {kFlinchEnd, {0, 0}}});
    flinchTint(animation, kFleshSlots);
}

void reel(RigBuilder& rig)
{
    // Head and body sway against each other. Tracks with two equal keys hold a pose for the whole
    // second: body sunk by 3, near legs braced apart, tail drooping.
    rig.animation(motion::kStun)
        .rotate("head", {{0, -12, Smooth}, {0.5f, 8, Smooth}, {1, -12}})
        .rotate("body", {{0, 3, Smooth}, {0.5f, -3, Smooth}, {1, 3}})
        .translate("body", {{0, {0, -3}}, {1, {0, -3}}})
        .rotate("leg_front_near", {{0, 12}, {1, 12}})
        .rotate("leg_back_near", {{0, -12}, {1, -12}})
        .rotate("tail", {{0, 25}, {1, 25}});
}

void fall(RigBuilder& rig)
{
    // The body drops from 40 to 18 and settles at 20 by 0.6. Nothing is keyed back to its start,
    // so the beast ends lying down. The set duration stretches the animation to 0.8, past its last
    // key.
    constexpr float kDown = 0.5f;
    rig.animation(motion::kDeath)
        .translate("body", {{0, {0, 0}, Smooth}, {kDown, {0, -22}, Smooth}, {0.6f, {0, -20}}})
        .rotate("body", {{0, 0, Smooth}, {kDown, -8}})
        .rotate("head", {{0, 0, Smooth}, {kDown, -35}})
        .rotate("leg_front_near", {{0, 0, Smooth}, {kDown, 70}})
        .rotate("leg_front_far", {{0, 0, Smooth}, {kDown, 60}})
        .rotate("leg_back_near", {{0, 0, Smooth}, {kDown, -70}})
        .rotate("leg_back_far", {{0, 0, Smooth}, {kDown, -60}})
        .rotate("tail", {{0, 0, Smooth}, {kDown, 30}})
        .duration(kFallEnd);
}

} // namespace

// Designated initialisers must follow the order of the fields in `BodyPlan`.
extern const BodyPlan kFourLegPlan{
    .breathe = breathe, .run = run, .strike = strike, .cast = cast, .flinch = flinch, .reel = reel, .fall = fall};

} // namespace zorvak::skeleton::motion_parts
