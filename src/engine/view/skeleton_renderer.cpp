/*
 * Poses a figure on game time and submits its pictures as sprites. onFrame steps the player, while
 * draw and the bounds queries ask it for draw items under the object's current placement. A still
 * takes another way: holdPoseOf stores the items in the figure's own space, and draw places a copy
 * of them.
 */
#include "engine/view/skeleton_renderer.h"

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <limits>
#include <stdexcept>

#include <glm/common.hpp>

namespace zorvak {

void SkeletonRenderer::setFigure(skeleton::SharedSkeletonData figure)
{
    player_ = std::make_unique<skeleton::SkeletonPlayer>(std::move(figure));
    player_->update(0);
    // The keys are string views that own no text, so entries must not outlive the figure they were
    // gathered from.
    pictures_.clear();
}

skeleton::SkeletonPlayer& SkeletonRenderer::player()
{
    if (!player_)
        throw std::logic_error("the figure of " + object().path() + " is not set");
    return *player_;
}

void SkeletonRenderer::holdPoseOf(const SkeletonRenderer& other)
{
    pictures_.clear();
    held_ = true;
    if (!other.player_) {
        player_.reset();
        heldItems_.clear();
        return;
    }
    player_ = std::make_unique<skeleton::SkeletonPlayer>(other.player_->sharedData());
    // Taken without a placement, so the still can stand elsewhere than the figure it was copied
    // from.
    heldItems_ = other.player_->drawItems();
}

void SkeletonRenderer::onFrame()
{
    if (player_ && !held_)
        player_->update(world().time().deltaTime);
}

Affine2 SkeletonRenderer::placement() const
{
    const Transform& placed = transform();
    const glm::vec3 position = placed.position();
    const glm::vec3 scale = placed.lossyScale();
    return Affine2::fromParts({position.x, position.y}, radians(placed.rotation()), {scale.x, scale.y});
}

template <typename Wanted>
std::optional<Rect> SkeletonRenderer::boundsOf(Wanted wanted) const
{
    if (!player_)
        return std::nullopt;
    // The limits start reversed so that the first corner replaces both. Corners running from x -1
    // to x 2 give a box at -1 with width 3.
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};
    bool found = false;
    for (const skeleton::DrawItem& item : player_->drawItems(placement())) {
        if (!wanted(std::string_view(item.picture)))
            continue;
        found = true;
        for (const glm::vec2 corner : item.corners()) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    if (!found)
        return std::nullopt;
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<Rect> SkeletonRenderer::pieceBounds(std::string_view piece) const
{
    // The piece must be the whole last part of the path: "hero/head" matches "head" because index
    // 9 - 4 - 1 = 4 holds the slash, while "forehead" has an 'e' at index 3. The size test comes
    // first to keep that index from wrapping below zero.
    return boundsOf([piece](std::string_view picture) {
        return picture.size() > piece.size() && picture.ends_with(piece) &&
               picture[picture.size() - piece.size() - 1] == '/';
    });
}

std::optional<Rect> SkeletonRenderer::bounds() const
{
    return boundsOf([](std::string_view) { return true; });
}

void SkeletonRenderer::draw(Renderer& renderer)
{
    if (!player_)
        return;
    // A copy, so that the placement is applied afresh each frame and does not pile up on
    // heldItems_.
    std::vector<skeleton::DrawItem> items = held_ ? heldItems_ : player_->drawItems(placement());
    if (held_)
        for (skeleton::DrawItem& item : items)
            item.transform = placement() * item.transform;
    for (const skeleton::DrawItem& item : items) {
        auto found = pictures_.find(item.picture);
        if (found == pictures_.end())
            found = pictures_.emplace(item.picture, renderer.pictures().find(item.picture)).first;
        // An empty id stays in the map as well, so a picture that was not found is not looked up
        // again on every frame.
        if (!found->second)
            continue;
        renderer.draw(SpriteDraw{.picture = found->second,
                                 .transform = item.transform,
                                 .size = {1, 1},
                                 .tint = item.color,
                                 .order = {.space = DrawSpace::World,
                                           .layer = sortingLayer,
                                           .order = sortingOrder * kPiecesPerOrder + item.order},
                                 .clip = clip});
    }
}

} // namespace zorvak
