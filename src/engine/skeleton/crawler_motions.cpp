/*
 * Keys the motions of a crawler, run included, on its body, head, tail and two pairs of legs, and
 * gathers them in one plan. Each function adds one animation to the rig it is given. Strike and
 * cast place their event on a shared time constant that also carries pose keys, so moving that
 * constant moves both.
 */
#include "engine/skeleton/motion_parts.h"
#include "engine/skeleton/shared_rigs.h"

// A crawler keeps low: it strikes with its head, puffs itself up to cast and rolls onto its back when it falls.
namespace zorvak::skeleton::motion_parts {
namespace {

using enum Curve;

// The slots handed to flinchTint; the names must match those of the rig.
constexpr std::string_view kFleshSlots[] = {"legs_back", "tail", "body", "head", "legs_front"};

void breathe(RigBuilder& rig)
{
    // The body grows longer as it gets flatter, and the head slides out by 1.5 at the same moment.
    rig.animation(motion::kIdle)
        .scale("body", {{0, {1, 1}, Smooth}, {0.5f, {1.04f, 0.96f}, Smooth}, {1, {1, 1}}})
        .translate("head", {{0, {0, 0}, Smooth}, {0.5f, {1.5f, 0}, Smooth}, {1, {0, 0}}});
}

void run(RigBuilder& rig)
{
    constexpr float kStride = 25;
    constexpr float kPeriod = 0.3f;
    // The leg pairs swing in opposition: 25 and -25 at the start, swapped at 0.15, back at 0.3.
    // The timelines share kPeriod, so they close the loop together.
    rig.animation(motion::kRun)
        .rotate("legs_front", {{0, kStride, Smooth}, {kPeriod / 2, -kStride, Smooth}, {kPeriod, kStride}})
        .rotate("legs_back", {{0, -kStride, Smooth}, {kPeriod / 2, kStride, Smooth}, {kPeriod, -kStride}})
        .translate("body", {{0, {0, 0}, Smooth}, {kPeriod / 2, {0, 2}, Smooth}, {kPeriod, {0, 0}}})
        .rotate("tail", {{0, -8, Smooth}, {kPeriod / 2, 8, Smooth}, {kPeriod, -8}});
}

void strike(RigBuilder& rig)
{
    constexpr float kWindUpEnd = 0.3f;
    // Head and body draw back together, by 6 and 3, then lunge the other way by 10 and 6 as the
    // event fires.
    rig.animation(motion::kAttack)
        .translate("head",
                   {{0, {0, 0}, Smooth}, {kWindUpEnd, {-6, 4}}, {kStrikeAt, {10, -2}, Smooth}, {kAttackEnd, {0, 0}}})
        .rotate("head", {{0, 0, Smooth}, {kWindUpEnd, 20}, {kStrikeAt, -15, Smooth}, {kAttackEnd, 0}})
        .translate("body",
                   {{0, {0, 0}, Smooth}, {kWindUpEnd, {-3, 0}}, {kStrikeAt, {6, 0}, Smooth}, {kAttackEnd, {0, 0}}})
        .event(kStrikeAt, motion::kStrikeEvent);
}

void cast(RigBuilder& rig)
{
    constexpr float kRaised = 0.35f;
    // The tail holds at -30 until the release, by which time the body has shrunk back to its
    // normal size.
    rig.animation(motion::kSkill)
        .scale("body",
               {{0, {1, 1}, Smooth}, {kRaised, {1.15f, 1.1f}}, {kReleaseAt, {1, 1}, Smooth}, {kCastEnd, {1, 1}}})
        .rotate("tail", {{0, 0, Smooth}, {kRaised, -30}, {kReleaseAt, -30, Smooth}, {kCastEnd, 0}})
        .rotate("head", {{0, 0, Smooth}, {kRaised, 15}, {kCastEnd, 0}})
        .event(kReleaseAt, motion::kCastEvent);
}

void flinch(RigBuilder& rig)
{
    AnimationBuilder animation = rig.animation(motion::kHit);
    // Both timelines start and end at rest, with a single squeeze at kFlinchImpact between.
    animation.translate("body", {{0, {0, 0}}, {kFlinchImpact, {-4, 0}, Smooth}, {kFlinchEnd, {0, 0}}})
        .scale("body", {{0, {1, 1}}, {kFlinchImpact, {0.9f, 1.1f}, Smooth}, {kFlinchEnd, {1, 1}}});
    flinchTint(animation, kFleshSlots);
}

void reel(RigBuilder& rig)
{
    // Body and head rock against each other, while equal keys hold the legs splayed.
    rig.animation(motion::kStun)
        .rotate("body", {{0, 6, Smooth}, {0.5f, -6, Smooth}, {1, 6}})
        .rotate("head", {{0, -10, Smooth}, {0.5f, 10, Smooth}, {1, -10}})
        .rotate("legs_front", {{0, 15}, {1, 15}})
        .rotate("legs_back", {{0, -15}, {1, -15}});
}

void fall(RigBuilder& rig)
{
    constexpr float kDown = 0.5f;
    // The body turns over during a hop that peaks at 0.25 and settles 4 above its usual place. The
    // legs go on twitching until 0.7, after the body has stopped.
    rig.animation(motion::kDeath)
        .rotate("body", {{0, 0, Smooth}, {kDown, 180}})
        .translate("body", {{0, {0, 0}, Smooth}, {0.25f, {0, 10}, Smooth}, {kDown, {0, 4}}})
        .rotate("legs_front", {{0, 0, Smooth}, {kDown, 30}, {0.6f, 20, Smooth}, {0.7f, 30}})
        .rotate("legs_back", {{0, 0, Smooth}, {kDown, -30}, {0.6f, -20, Smooth}, {0.7f, -30}})
        .duration(kFallEnd);
}

} // namespace

// The functions are local to the file, so other bodies can reuse their names; the plan is how they
// are reached.
extern const BodyPlan kCrawlerPlan{
    .breathe = breathe, .run = run, .strike = strike, .cast = cast, .flinch = flinch, .reel = reel, .fall = fall};

} // namespace zorvak::skeleton::motion_parts
