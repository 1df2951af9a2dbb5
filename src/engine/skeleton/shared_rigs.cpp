/*
 * Holds the bone and slot tables of all body plans and copies the one that matches the requested
 * kind into a rig. Tables are plain constants read from top to bottom, so row order matters: a
 * parent stands above its children, and slots run from the back of the picture to the front. The
 * bone and slot names are what the shared motions and the skins refer to, so renaming one means
 * changing those too.
 */
#include "engine/skeleton/shared_rigs.h"

#include <span>

namespace zorvak::skeleton {
namespace {

// Offsets are relative to the parent, and fields left out are 0. In the two-legged table the head
// therefore sits at 34 + 6 + 34 = 74 above the ground. An empty parent marks the root.
struct BoneRow {
    std::string_view name;
    std::string_view parent;
    float x = 0;
    float y = 0;
    float rotation = 0;
};

struct SlotRow {
    std::string_view name;
    std::string_view bone;
};

// The spans only point at the tables, which live as long as the program.
struct RigRows {
    RigKind kind;
    std::span<const BoneRow> bones;
    std::span<const SlotRow> slots;
};

// Figures stand on their root at the origin, about 120 units tall, y up, facing right.
constexpr BoneRow kTwoLegBones[] = {
    {.name = "root"},
    {.name = "hip", .parent = "root", .y = 34},
    {.name = "body", .parent = "hip", .y = 6},
    {.name = "head", .parent = "body", .y = 34},
    {.name = "arm_back", .parent = "body", .x = -12, .y = 26},
    {.name = "arm_front", .parent = "body", .x = 12, .y = 26},
    {.name = "weapon", .parent = "arm_front", .y = -22},
    {.name = "leg_back", .parent = "hip", .x = -8},
    {.name = "leg_front", .parent = "hip", .x = 8},
    {.name = "effect", .parent = "root", .y = 50},
};

// The back limbs come before the body and the front ones after it, so the body covers the former
// and is covered by the latter.
constexpr SlotRow kTwoLegSlots[] = {
    {"shadow", "root"},         {"leg_back", "leg_back"},   {"arm_back", "arm_back"},
    {"body", "body"},           {"leg_front", "leg_front"}, {"head", "head"},
    {"arm_front", "arm_front"}, {"weapon", "weapon"},       {"effect", "effect"},
};

// The near legs are jointed at 40 - 14 = 26 above the ground and the far ones at 28, a little
// further out, so all four stay visible. Being children of the body, they follow its every shift
// and turn.
constexpr BoneRow kFourLegBones[] = {
    {.name = "root"},
    {.name = "body", .parent = "root", .y = 40},
    {.name = "head", .parent = "body", .x = 36, .y = 16},
    {.name = "tail", .parent = "body", .x = -36, .y = 8},
    {.name = "leg_front_far", .parent = "body", .x = 24, .y = -12},
    {.name = "leg_back_far", .parent = "body", .x = -24, .y = -12},
    {.name = "leg_front_near", .parent = "body", .x = 20, .y = -14},
    {.name = "leg_back_near", .parent = "body", .x = -20, .y = -14},
    {.name = "effect", .parent = "root", .y = 40},
};

// Far legs and tail lie behind the body, near legs and head in front of it.
constexpr SlotRow kFourLegSlots[] = {
    {"shadow", "root"},   {"leg_front_far", "leg_front_far"},   {"leg_back_far", "leg_back_far"},   {"tail", "tail"},
    {"body", "body"},     {"leg_front_near", "leg_front_near"}, {"leg_back_near", "leg_back_near"}, {"head", "head"},
    {"effect", "effect"},
};

// The body floats at 70 while the root stays on the ground, and with it the shadow, which does not
// follow the body's motion.
constexpr BoneRow kFlyerBones[] = {
    {.name = "root"},
    {.name = "body", .parent = "root", .y = 70},
    {.name = "head", .parent = "body", .x = 18, .y = 14},
    {.name = "tail", .parent = "body", .x = -20},
    {.name = "wing_back", .parent = "body", .x = -4, .y = 10},
    {.name = "wing_front", .parent = "body", .x = 4, .y = 10},
    {.name = "effect", .parent = "root", .y = 70},
};

// The wings enclose the figure: one is drawn behind everything but the shadow, the other over body
// and head.
constexpr SlotRow kFlyerSlots[] = {
    {"shadow", "root"}, {"wing_back", "wing_back"},   {"tail", "tail"},     {"body", "body"},
    {"head", "head"},   {"wing_front", "wing_front"}, {"effect", "effect"},
};

// Low to the ground: the legs are jointed at 16 - 8 = 8. Each leg bone stands for a whole group of
// legs.
constexpr BoneRow kCrawlerBones[] = {
    {.name = "root"},
    {.name = "body", .parent = "root", .y = 16},
    {.name = "head", .parent = "body", .x = 24, .y = 4},
    {.name = "tail", .parent = "body", .x = -24},
    {.name = "legs_back", .parent = "body", .x = -10, .y = -8},
    {.name = "legs_front", .parent = "body", .x = 10, .y = -8},
    {.name = "effect", .parent = "root", .y = 24},
};

constexpr SlotRow kCrawlerSlots[] = {
    {"shadow", "root"}, {"legs_back", "legs_back"},   {"tail", "tail"},     {"body", "body"},
    {"head", "head"},   {"legs_front", "legs_front"}, {"effect", "effect"},
};

// A stack in which each part carries the next, so a tilt of the body takes roof and flag along.
// The flag sits at 30 + 40 + 24 = 94.
constexpr BoneRow kBuildingBones[] = {
    {.name = "root"},
    {.name = "base", .parent = "root"},
    {.name = "body", .parent = "base", .y = 30},
    {.name = "roof", .parent = "body", .y = 40},
    {.name = "flag", .parent = "roof", .y = 24},
    {.name = "effect", .parent = "root", .y = 50},
};

constexpr SlotRow kBuildingSlots[] = {
    {"shadow", "root"}, {"base", "base"}, {"body", "body"}, {"roof", "roof"}, {"flag", "flag"}, {"effect", "effect"},
};

// One row per kind. A new kind needs a row here, otherwise `addRigBones` adds nothing for it and
// reports no error.
constexpr RigRows kRigs[] = {
    {RigKind::TwoLegs, kTwoLegBones, kTwoLegSlots},      {RigKind::FourLegs, kFourLegBones, kFourLegSlots},
    {RigKind::Flyer, kFlyerBones, kFlyerSlots},          {RigKind::Crawler, kCrawlerBones, kCrawlerSlots},
    {RigKind::Building, kBuildingBones, kBuildingSlots},
};

} // namespace

void addRigBones(RigBuilder& rig, RigKind kind)
{
    for (const RigRows& rows : kRigs) {
        if (rows.kind != kind)
            continue;
        // Bones go in before slots because `RigBuilder::slot` looks up its bone by name and throws
        // if it is not there yet.
        for (const BoneRow& bone : rows.bones)
            rig.bone(bone.name, bone.parent, {.position = {bone.x, bone.y}, .rotation = bone.rotation});
        // The slot's name is passed a second time as its set-up attachment.
        for (const SlotRow& slot : rows.slots)
            rig.slot(slot.name, slot.bone, slot.name);
    }
}

} // namespace zorvak::skeleton
