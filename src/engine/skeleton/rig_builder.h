#pragma once

#include "engine/base/color.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/timeline.h"

#include <glm/vec2.hpp>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace zorvak::skeleton {

class RigBuilder;

/// Writes the keys of one animation. Times are seconds from the animation's start; its duration is its last key's
/// time unless set.
class AnimationBuilder {
public:
    AnimationBuilder& rotate(std::string_view bone, std::initializer_list<Key<float>> keys);
    AnimationBuilder& translate(std::string_view bone, std::initializer_list<Key<glm::vec2>> keys);
    AnimationBuilder& scale(std::string_view bone, std::initializer_list<Key<glm::vec2>> keys);
    AnimationBuilder& attachment(std::string_view slot, std::initializer_list<AttachmentKey> keys);
    AnimationBuilder& color(std::string_view slot, std::initializer_list<Key<Color>> keys);
    AnimationBuilder& event(float time, std::string_view name, int number = 0, std::string_view text = {});
    AnimationBuilder& duration(float seconds);

private:
    friend class RigBuilder;
    AnimationBuilder(SkeletonData& data, std::size_t animation) : data_(data), animation_(animation) {}

    Animation& animation() { return data_.animations[animation_]; }
    BoneTimelines& bone(std::string_view name);
    SlotTimelines& slot(std::string_view name);
    void reach(float time);

    SkeletonData& data_;
    std::size_t animation_;
    bool fixedDuration_ = false;
};

/// Writes a rig in C++: bones parent first, slots back to front, skins, then animations. A name that is not part of
/// the rig is a mistake in the rig's code and throws `std::invalid_argument`.
class RigBuilder {
public:
    explicit RigBuilder(std::string name);

    RigBuilder& bone(std::string_view name, std::string_view parent, BonePose setup = {});
    RigBuilder& slot(std::string_view name, std::string_view bone, std::string_view attachment = {});

    /// Puts a picture into a skin; the empty skin name is the default skin.
    RigBuilder& attachment(std::string_view skin, std::string_view slot, std::string_view name, Attachment picture);

    AnimationBuilder animation(std::string_view name);

    /// Makes `name` play the same motion as the existing animation `existing`.
    RigBuilder& alias(std::string_view name, std::string_view existing);

    int boneIndex(std::string_view name) const;
    int slotIndex(std::string_view name) const;

    /// Hands the finished rig over; the builder cannot be used after.
    std::shared_ptr<const SkeletonData> build();

private:
    Skin& skin(std::string_view name);
    SkeletonData& data() const;

    std::shared_ptr<SkeletonData> data_;
};

} // namespace zorvak::skeleton
