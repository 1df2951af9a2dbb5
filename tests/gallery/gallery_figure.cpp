/*
 * Builds the gallery's figure from a table of pieces and supplies the table of motions it can be
 * shown in. Each piece hangs a picture on a slot of the shared two-legged rig, and the shared
 * motions of the same rig kind are then added, so bones and motions must be asked for with one
 * kind. The motion table is read by index elsewhere, which makes its order the order of play.
 */
#include "gallery_figure.h"

#include "engine/skeleton/rig_builder.h"
#include "engine/skeleton/rig_motions.h"
#include "engine/skeleton/shared_rigs.h"

#include <fmt/format.h>

namespace zorvak::gallery {
namespace {

struct PieceRow {
    // One name serves as the slot, the attachment and the picture file: "head" loads
    // "gallery/figure/head".
    std::string_view slot;
    glm::vec2 offset;
    glm::vec2 size;
};

// Sizes are rig units, half the pictures' own pixels. Legs and arms hang below their joints, the head sits above the
// neck.
constexpr PieceRow kPieces[] = {
    {.slot = "shadow", .offset = {0, 0}, .size = {56, 14}},
    {.slot = "leg_back", .offset = {0, -16}, .size = {14, 34}},
    {.slot = "arm_back", .offset = {0, -12}, .size = {12, 28}},
    {.slot = "body", .offset = {0, 14}, .size = {40, 40}},
    {.slot = "leg_front", .offset = {0, -16}, .size = {14, 34}},
    {.slot = "head", .offset = {0, 22}, .size = {58, 52}},
    {.slot = "weapon", .offset = {0, -14}, .size = {10, 44}},
    {.slot = "arm_front", .offset = {0, -12}, .size = {12, 28}},
};

// Only the death motion switches looping off; the other rows rely on the default of true.
constexpr ShownMotion kMotions[] = {
    {.animation = skeleton::motion::kIdle, .caption = "呼吸"},
    {.animation = skeleton::motion::kRun, .caption = "奔跑"},
    {.animation = skeleton::motion::kAttack, .caption = "攻击"},
    {.animation = skeleton::motion::kSkill, .caption = "施法"},
    {.animation = skeleton::motion::kHit, .caption = "受击"},
    {.animation = skeleton::motion::kStun, .caption = "眩晕"},
    {.animation = skeleton::motion::kDeath, .caption = "倒下", .loop = false},
};

} // namespace

skeleton::SharedSkeletonData rangerFigure()
{
    skeleton::RigBuilder rig("gallery_ranger");
    skeleton::addRigBones(rig, skeleton::RigKind::TwoLegs);
    for (const PieceRow& piece : kPieces)
        rig.attachment(
            {}, piece.slot, piece.slot,
            {.picture = fmt::format("gallery/figure/{}", piece.slot), .offset = piece.offset, .size = piece.size});
    skeleton::addRigMotions(rig, skeleton::RigKind::TwoLegs);
    return rig.build();
}

std::span<const ShownMotion> shownMotions()
{
    // The span points into an array with static storage, so callers may keep it.
    return kMotions;
}

} // namespace zorvak::gallery
