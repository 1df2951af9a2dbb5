/*
 * Keys the motions of a flyer on its body, head, tail and wings, and gathers them in one plan.
 * Idle and run share one wing beat, flap(), at different speeds and widths; the other motions key
 * the wings themselves or leave them alone. Each function adds one animation to the rig it is
 * given.
 */
#include "engine/skeleton/motion_parts.h"
#include "engine/skeleton/shared_rigs.h"

// A flyer hovers with its body well above its shadow; its wings beat in every motion but the fall.
namespace zorvak::skeleton::motion_parts {
namespace {

using enum Curve;

constexpr std::string_view kFleshSlots[] = {"wing_back", "tail", "body", "head", "wing_front"};

// The wings turn in opposite directions: with a swing of 25 and a period of 0.6, the front one
// goes from 25 to -25 at 0.3 and back, the rear one the reverse. Callers use the same period for
// their other keys, so that everything closes the loop together.
void flap(AnimationBuilder& animation, float period, float swing)
{
    animation.rotate("wing_front", {{0, swing, Smooth}, {period / 2, -swing, Smooth}, {period, swing}})
        .rotate("wing_back", {{0, -swing, Smooth}, {period / 2, swing, Smooth}, {period, -swing}});
}

void breathe(RigBuilder& rig)
{
    constexpr float kPeriod = 0.6f;
    AnimationBuilder animation = rig.animation(motion::kIdle);
    flap(animation, kPeriod, 25);
    animation.translate("body", {{0, {0, 0}, Smooth}, {kPeriod / 2, {0, 4}, Smooth}, {kPeriod, {0, 0}}})
        .rotate("tail", {{0, -6, Smooth}, {kPeriod / 2, 6, Smooth}, {kPeriod, -6}});
}

void run(RigBuilder& rig)
{
    constexpr float kPeriod = 0.3f;
    AnimationBuilder animation = rig.animation(motion::kRun);
    flap(animation, kPeriod, 35);
    // Two equal keys keep the body leaning at -10 for the whole stride.
    animation.rotate("body", {{0, -10}, {kPeriod, -10}})
        .translate("body", {{0, {0, 0}, Smooth}, {kPeriod / 2, {0, 3}, Smooth}, {kPeriod, {0, 0}}});
}

void strike(RigBuilder& rig)
{
    constexpr float kWindUpEnd = 0.3f;
    // The body pulls back and up with raised wings, then dives to (14, -10) as they sweep down;
    // the event falls on the lowest point.
    rig.animation(motion::kAttack)
        .translate("body",
                   {{0, {0, 0}, Smooth}, {kWindUpEnd, {-8, 8}}, {kStrikeAt, {14, -10}, Smooth}, {kAttackEnd, {0, 0}}})
        .rotate("body", {{0, 0, Smooth}, {kWindUpEnd, 15}, {kStrikeAt, -25, Smooth}, {kAttackEnd, 0}})
        .rotate("wing_front", {{0, 0, Smooth}, {kWindUpEnd, 45}, {kStrikeAt, -40, Smooth}, {kAttackEnd, 0}})
        .rotate("wing_back", {{0, 0, Smooth}, {kWindUpEnd, 40}, {kStrikeAt, -35, Smooth}, {kAttackEnd, 0}})
        .event(kStrikeAt, motion::kStrikeEvent);
}

void cast(RigBuilder& rig)
{
    constexpr float kRaised = 0.35f;
    // The wings stay raised until the release. The body has no position key there, so it is
    // already sinking from its height of 10 when the event fires.
    rig.animation(motion::kSkill)
        .rotate("wing_front", {{0, 0, Smooth}, {kRaised, 50}, {kReleaseAt, 50, Smooth}, {kCastEnd, 0}})
        .rotate("wing_back", {{0, 0, Smooth}, {kRaised, 55}, {kReleaseAt, 55, Smooth}, {kCastEnd, 0}})
        .scale("body",
               {{0, {1, 1}, Smooth}, {kRaised, {1.08f, 1.08f}}, {kReleaseAt, {1, 1}, Smooth}, {kCastEnd, {1, 1}}})
        .translate("body", {{0, {0, 0}, Smooth}, {kRaised, {0, 10}, Smooth}, {kCastEnd, {0, 0}}})
        .event(kReleaseAt, motion::kCastEvent);
}

void flinch(RigBuilder& rig)
{
    AnimationBuilder animation = rig.animation(motion::kHit);
    // No wing is keyed here, so when this plays on a higher track the beat of the track below
    // carries on.
    animation.rotate("body", {{0, 0}, {kFlinchImpact, 15, Smooth}, {kFlinchEnd, 0}})
        .translate("body", {{0, {0, 0}}, {kFlinchImpact, {-6, 2}, Smooth}, {kFlinchEnd, {0, 0}}});
    flinchTint(animation, kFleshSlots);
}

void reel(RigBuilder& rig)
{
    // The body hangs 10 to 14 below its usual height for the whole motion, and equal keys hold the
    // wings still.
    rig.animation(motion::kStun)
        .translate("body", {{0, {0, -10}, Smooth}, {0.5f, {0, -14}, Smooth}, {1, {0, -10}}})
        .rotate("body", {{0, 6, Smooth}, {0.5f, -6, Smooth}, {1, 6}})
        .rotate("head", {{0, -12, Smooth}, {0.5f, 12, Smooth}, {1, -12}})
        .rotate("wing_front", {{0, -25}, {1, -25}})
        .rotate("wing_back", {{0, -20}, {1, -20}});
}

void fall(RigBuilder& rig)
{
    constexpr float kDown = 0.5f;
    // The body jerks up by 6, drops to -58 at 0.5 and rebounds to -55, where it stays. The drop is
    // measured from the hovering height, so it has to suit the height the rig gives the body.
    rig.animation(motion::kDeath)
        .translate("body", {{0, {0, 0}, Smooth}, {0.1f, {0, 6}}, {kDown, {0, -58}, Smooth}, {0.6f, {0, -55}}})
        .rotate("body", {{0, 0, Smooth}, {kDown, -15}})
        .rotate("wing_front", {{0, 0, Smooth}, {kDown, -60}})
        .rotate("wing_back", {{0, 0, Smooth}, {kDown, -50}})
        .duration(kFallEnd);
}

} // namespace

// Slots are filled by name, so a motion added to the plan must be listed here to be used.
extern const BodyPlan kFlyerPlan{
    .breathe = breathe, .run = run, .strike = strike, .cast = cast, .flinch = flinch, .reel = reel, .fall = fall};

} // namespace zorvak::skeleton::motion_parts
