#pragma once

#include "engine/base/affine.h"
#include "engine/base/color.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/draw_item.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/skeleton_data.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak::skeleton {

/// One figure on screen: a shared rig, the animations it plays, the skin it wears, its tint and the side it faces.
/// Each frame the owner calls `update` with the frame's game time and hands `drawItems` to the renderer.
///
/// A skin that the rig lacks changes nothing; attachments that the worn skin lacks come from the rig's default skin,
/// so an empty combined skin shows the default look.
class SkeletonPlayer {
public:
    explicit SkeletonPlayer(SharedSkeletonData data);

    const SkeletonData& data() const { return *data_; }
    const SharedSkeletonData& sharedData() const { return data_; }
    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }

    /// Advances the animations by `delta` seconds and poses the figure; 0 poses it without advancing.
    void update(float delta);

    /// Wears one of the rig's skins; an unknown name keeps the current one.
    void setSkin(std::string_view name);

    /// Wears the union of the named skins, later names winning where two fill the same place; unknown names are
    /// skipped.
    void setCombinedSkin(std::span<const std::string> names);

    const Skin& skin() const { return skin_; }

    void setColor(const Color& color) { color_ = color; }
    const Color& color() const { return color_; }

    /// Mirrors the figure about its root's vertical line.
    void setFlipX(bool flip)
    {
        flipX_ = flip;
        placeBones();
    }
    bool flipX() const { return flipX_; }

    const Pose& pose() const { return pose_; }
    const Affine2& boneWorld(int bone) const { return world_[bone]; }

    /// The pictures of the current pose, back to front, placed by `placement` (the figure's object in the world);
    /// hidden slots and fully clear ones are left out.
    std::vector<DrawItem> drawItems(const Affine2& placement = {}) const;

private:
    void placeBones();
    const Attachment* attachmentFor(int slot) const;

    SharedSkeletonData data_;
    AnimationState state_;
    Pose pose_;
    std::vector<Affine2> world_;
    Skin skin_;
    Color color_;
    bool flipX_ = false;
};

} // namespace zorvak::skeleton
