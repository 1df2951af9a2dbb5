/*
 * Turns a shared rig and its running animations into a list of pictures to draw. An update
 * advances the animation state, rebuilds the pose and composes a transform per bone, which drawing
 * later reads without changing. Skin and tint are looked up when the list is built, so a change to
 * either shows without another update.
 */
#include "engine/skeleton/skeleton_player.h"

#include "platform/log.h"

namespace zorvak::skeleton {
namespace {

constexpr const char* kCombinedSkinName = "Combined";

} // namespace

SkeletonPlayer::SkeletonPlayer(SharedSkeletonData data) : data_(std::move(data)), state_(data_)
{
    // Fills the pose and bone transforms at once, so that both can be read before the first
    // frame's update.
    update(0);
}

void SkeletonPlayer::update(float delta)
{
    state_.update(delta);
    pose_.reset(*data_);
    state_.apply(pose_);
    placeBones();
}

void SkeletonPlayer::placeBones()
{
    world_.resize(pose_.bones.size());
    const Affine2 root = Affine2::scaling({flipX_ ? -1.0f : 1.0f, 1});
    // A parent must come before its children in the rig's bone list, because its transform is read
    // here as already placed in this pass.
    for (std::size_t i = 0; i < world_.size(); ++i) {
        const BonePose& bone = pose_.bones[i];
        const int parent = data_->bones[i].parent;
        const Affine2& base = parent < 0 ? root : world_[parent];
        world_[i] = base * Affine2::fromParts(bone.position, radians(bone.rotation), bone.scale);
    }
}

void SkeletonPlayer::setSkin(std::string_view name)
{
    const Skin* found = data_->findSkin(name);
    if (!found) {
        logInfo("skeleton {} has no skin \"{}\"", data_->name, name);
        return;
    }
    skin_ = *found;
}

void SkeletonPlayer::setCombinedSkin(std::span<const std::string> names)
{
    Skin combined(kCombinedSkinName);
    for (const std::string& name : names) {
        if (const Skin* found = data_->findSkin(name))
            combined.merge(*found);
        else
            logInfo("skeleton {} has no skin \"{}\"", data_->name, name);
    }
    skin_ = std::move(combined);
}

const Attachment* SkeletonPlayer::attachmentFor(int slot) const
{
    const std::string_view name = pose_.slots[slot].attachment;
    if (name.empty())
        return nullptr;
    if (const Attachment* worn = skin_.find(slot, name))
        return worn;
    return data_->defaultSkin.find(slot, name);
}

std::vector<DrawItem> SkeletonPlayer::drawItems(const Affine2& placement) const
{
    std::vector<DrawItem> items;
    items.reserve(pose_.slots.size());
    for (std::size_t i = 0; i < pose_.slots.size(); ++i) {
        const int slot = static_cast<int>(i);
        const Attachment* attachment = attachmentFor(slot);
        const Color color = pose_.slots[i].color * color_;
        if (!attachment || color.a <= 0)
            continue;
        const Affine2& bone = world_[data_->slots[i].bone];
        const Affine2 local = Affine2::fromParts(attachment->offset, radians(attachment->rotation), attachment->size);
        // The last field counts the items kept so far, so it runs 0, 1, 2 without gaps even when
        // slots are skipped.
        items.push_back({attachment->picture, placement * bone * local, color, static_cast<int>(items.size())});
    }
    return items;
}

} // namespace zorvak::skeleton
