/*
 * Keys the motions of a building on its body, roof and flag, and gathers them in a plan that names
 * no run. Each function receives the rig builder and adds one animation to it; the times shared
 * with other bodies come from the common motion constants.
 */
#include "engine/skeleton/motion_parts.h"
#include "engine/skeleton/shared_rigs.h"

// A building stands: its flag waves, its roof kicks when it fires, it shakes when hit and slumps when destroyed.
namespace zorvak::skeleton::motion_parts {
namespace {

using enum Curve;

constexpr std::string_view kFleshSlots[] = {"base", "body", "roof", "flag"};

void breathe(RigBuilder& rig)
{
    // First and last keys are equal, so the loop closes without a jump.
    rig.animation(motion::kIdle)
        .rotate("flag", {{0, -8, Smooth}, {0.8f, 8, Smooth}, {1.6f, -8}})
        .scale("body", {{0, {1, 1}, Smooth}, {0.8f, {1, 1.01f}, Smooth}, {1.6f, {1, 1}}});
}

void strike(RigBuilder& rig)
{
    constexpr float kWindUpEnd = 0.3f;
    // The body stretches in the wind-up and is squashed at kStrikeAt, the same moment as the
    // event, so the blow and the picture coincide.
    rig.animation(motion::kAttack)
        .scale("body", {{0, {1, 1}, Smooth},
                        {kWindUpEnd, {0.97f, 1.04f}},
                        {kStrikeAt, {1.04f, 0.96f}, Smooth},
                        {kAttackEnd, {1, 1}}})
        .translate("roof",
                   {{0, {0, 0}, Smooth}, {kWindUpEnd, {0, 4}}, {kStrikeAt, {0, -3}, Smooth}, {kAttackEnd, {0, 0}}})
        .event(kStrikeAt, motion::kStrikeEvent);
}

void cast(RigBuilder& rig)
{
    constexpr float kRaised = 0.35f;
    // Equal keys at kRaised and kReleaseAt hold the roof up until the cast event.
    rig.animation(motion::kSkill)
        .translate("roof", {{0, {0, 0}, Smooth}, {kRaised, {0, 10}}, {kReleaseAt, {0, 10}, Smooth}, {kCastEnd, {0, 0}}})
        .scale("roof", {{0, {1, 1}, Smooth}, {kRaised, {1.1f, 1.1f}}, {kReleaseAt, {1, 1}, Smooth}, {kCastEnd, {1, 1}}})
        .rotate("flag", {{0, 0, Smooth}, {kRaised, 20}, {kCastEnd, 0}})
        .event(kReleaseAt, motion::kCastEvent);
}

void flinch(RigBuilder& rig)
{
    AnimationBuilder animation = rig.animation(motion::kHit);
    animation.rotate("body", {{0, 0}, {0.05f, 3}, {0.1f, -3}, {0.15f, 2}, {0.2f, -1}, {kFlinchEnd, 0}});
    flinchTint(animation, kFleshSlots);
}

void reel(RigBuilder& rig)
{
    rig.animation(motion::kStun)
        .rotate("flag", {{0, -40}, {1, -40}})
        .rotate("body", {{0, 2, Smooth}, {0.5f, -2, Smooth}, {1, 2}});
}

void fall(RigBuilder& rig)
{
    constexpr float kDown = 0.5f;
    // Nothing returns to rest: on the base track the last pose is held, so the ruin stays down.
    // The length is set separately, as the last key is already at 0.5.
    rig.animation(motion::kDeath)
        .scale("body", {{0, {1, 1}, Smooth}, {kDown, {1.1f, 0.4f}}})
        .translate("roof", {{0, {0, 0}, Smooth}, {kDown, {6, -26}}})
        .rotate("roof", {{0, 0, Smooth}, {kDown, -20}})
        .rotate("flag", {{0, 0, Smooth}, {kDown, -70}})
        .duration(kFallEnd);
}

} // namespace

// A const at namespace scope is local to its file by default; extern lets other files name the
// plan.
extern const BodyPlan kBuildingPlan{
    .breathe = breathe, .strike = strike, .cast = cast, .flinch = flinch, .reel = reel, .fall = fall};

} // namespace zorvak::skeleton::motion_parts
