#pragma once

#include "engine/base/rect.h"
#include "engine/render/pictures.h"
#include "engine/skeleton/skeleton_player.h"
#include "engine/view/world_drawable.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zorvak {

/// A figure in the world: a skeleton player posed at its object's place, stepped on game time, drawn at the object's
/// sort layer and order. The unit code plays animations through `player()`.
class SkeletonRenderer : public WorldDrawable {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// Where in the world it may draw; everywhere when unset (a picture sheet keeps each cell's still inside it).
    std::optional<Rect> clip;

    /// Wears a figure; until then nothing is drawn.
    void setFigure(skeleton::SharedSkeletonData figure);
    bool hasFigure() const { return player_ != nullptr; }
    /// Throws when no figure is worn.
    skeleton::SkeletonPlayer& player();

    /// Wears a copy of another figure in the pose it holds now, and keeps that pose: a still of a moment, as a
    /// picture sheet shows it.
    void holdPoseOf(const SkeletonRenderer& other);

    void draw(Renderer& renderer) override;

    /// Where the figure's pictures of one piece (such as "head": every picture whose path ends in "/head") stand in
    /// the world this frame; nothing when the figure shows no such piece.
    std::optional<Rect> pieceBounds(std::string_view piece) const;
    /// Where all the figure's pictures stand in the world this frame; nothing when it shows none.
    std::optional<Rect> bounds() const;

    std::string_view typeName() const override { return "SkeletonRenderer"; }

protected:
    void onFrame() override;

private:
    /// The figure's object in the world, as its pictures are placed.
    Affine2 placement() const;
    /// The box round the pictures this frame whose paths `wanted` takes.
    template <typename Wanted>
    std::optional<Rect> boundsOf(Wanted wanted) const;

    std::unique_ptr<skeleton::SkeletonPlayer> player_;
    /// The pictures of a held pose, placed in the figure's own space.
    std::vector<skeleton::DrawItem> heldItems_;
    bool held_ = false;
    std::unordered_map<std::string_view, PictureId> pictures_;
};

} // namespace zorvak
