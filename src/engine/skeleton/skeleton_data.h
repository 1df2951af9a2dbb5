#pragma once

#include "engine/base/color.h"
#include "engine/skeleton/timeline.h"

#include <glm/vec2.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvak::skeleton {

/// A bone's placement relative to its parent: shift, rotation in degrees (counter-clockwise) and scale.
struct BonePose {
    glm::vec2 position{0, 0};
    float rotation = 0;
    glm::vec2 scale{1, 1};
};

struct BoneData {
    std::string name;
    int parent = -1; ///< index of an earlier bone, or -1 for the root
    BonePose setup;
};

/// A picture fixed to a slot's bone: where its centre sits on the bone, its size and its turn.
struct Attachment {
    std::string picture;
    glm::vec2 offset{0, 0};
    glm::vec2 size{1, 1};
    float rotation = 0;
};

/// A place in the draw order on one bone, showing at most one attachment at a time.
struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment; ///< shown in the set-up pose; empty for none
    Color color;
};

/// A named set of attachments, found by slot and attachment name. A unit's pieces are a skin; so are the extra
/// pictures of an effect or a hit flash, which the unit combines with its own.
class Skin {
public:
    explicit Skin(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool empty() const { return attachments_.empty(); }

    void add(int slot, std::string_view attachment, Attachment picture);

    /// Adds all of another skin's attachments; where both have one, the other's wins.
    void merge(const Skin& other);

    const Attachment* find(int slot, std::string_view attachment) const;

private:
    std::string name_;
    std::map<std::pair<int, std::string>, Attachment> attachments_;
};

struct BoneTimelines {
    int bone = 0;
    Timeline<float> rotate;        ///< degrees added to the set-up rotation
    Timeline<glm::vec2> translate; ///< added to the set-up position
    Timeline<glm::vec2> scale;     ///< multiplies the set-up scale
};

struct SlotTimelines {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
    Timeline<Color> color;
};

/// A moment of an animation that the game listens for, such as the instant an attack lands.
struct EventKey {
    float time = 0;
    std::string name;
    int number = 0;
    std::string text;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    std::vector<EventKey> events; ///< in time order
};

/// A rig with its pieces and motions: what every figure of one kind shares. Built once and shared by all the
/// figures that show it.
struct SkeletonData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots; ///< in draw order, back to front
    Skin defaultSkin;
    std::vector<Skin> skins;
    std::vector<Animation> animations;

    const Animation* findAnimation(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
};

using SharedSkeletonData = std::shared_ptr<const SkeletonData>;

} // namespace zorvak::skeleton
