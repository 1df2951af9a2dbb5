#include "engine/skeleton/sample_figure.h"

#include "engine/skeleton/rig_builder.h"
#include "engine/skeleton/rig_motions.h"
#include "engine/skeleton/shared_rigs.h"

#include <fmt/format.h>

namespace zorvak::skeleton {
namespace {

struct PieceRow {
    std::string_view slot;
    glm::vec2 offset;
    glm::vec2 size;
};

// The pieces hang from their bones: legs and arms below the joint, the head above the neck.
constexpr PieceRow kPieces[] = {
    {"shadow", {0, 0}, {56, 14}},      {"leg_back", {0, -16}, {14, 34}},  {"arm_back", {0, -12}, {12, 28}},
    {"body", {0, 14}, {40, 40}},       {"leg_front", {0, -16}, {14, 34}}, {"head", {0, 22}, {58, 52}},
    {"arm_front", {0, -12}, {12, 28}}, {"weapon", {0, -14}, {10, 44}},
};

constexpr std::string_view kVariants[] = {"", kSampleRedSkin, kSampleBlueSkin};

/// The default look wears the gallery's drawings, which ship with the game, so that a unit drawn with this stand-in
/// asks for no missing picture; the coloured skins name pictures of their own.
std::string picturePath(std::string_view variant, std::string_view slot)
{
    if (variant.empty())
        return fmt::format("gallery/figure/{}", slot);
    return fmt::format("pictures/figures/{}/{}.svg", variant, slot);
}

} // namespace

SharedSkeletonData sampleTwoLegFigure()
{
    RigBuilder rig("sample_two_legs");
    addRigBones(rig, RigKind::TwoLegs);
    for (std::string_view variant : kVariants)
        for (const PieceRow& piece : kPieces)
            rig.attachment(variant, piece.slot, piece.slot,
                           {.picture = picturePath(variant, piece.slot), .offset = piece.offset, .size = piece.size});
    rig.attachment(kSampleGlowSkin, "effect", "effect",
                   {.picture = "pictures/effects/sample_glow.svg", .size = {90, 90}});
    addRigMotions(rig, RigKind::TwoLegs);
    return rig.build();
}

} // namespace zorvak::skeleton
