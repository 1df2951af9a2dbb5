#include "engine/view/skeleton_renderer.h"

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <stdexcept>

namespace zorvak {

void SkeletonRenderer::setFigure(skeleton::SharedSkeletonData figure)
{
    player_ = std::make_unique<skeleton::SkeletonPlayer>(std::move(figure));
    player_->update(0);
    pictures_.clear();
}

skeleton::SkeletonPlayer& SkeletonRenderer::player()
{
    if (!player_)
        throw std::logic_error("the figure of " + object().path() + " is not set");
    return *player_;
}

void SkeletonRenderer::onFrame()
{
    if (player_)
        player_->update(world().time().deltaTime);
}

void SkeletonRenderer::draw(Renderer& renderer)
{
    if (!player_)
        return;
    const Transform& placement = transform();
    const glm::vec3 position = placement.position();
    const glm::vec3 scale = placement.lossyScale();
    const Affine2 figurePlace =
        Affine2::fromParts({position.x, position.y}, radians(placement.rotation()), {scale.x, scale.y});
    for (const skeleton::DrawItem& item : player_->drawItems(figurePlace)) {
        auto found = pictures_.find(item.picture);
        if (found == pictures_.end())
            found = pictures_.emplace(item.picture, renderer.pictures().find(item.picture)).first;
        if (!found->second)
            continue;
        renderer.draw(SpriteDraw{.picture = found->second,
                                 .transform = item.transform,
                                 .size = {1, 1},
                                 .tint = item.color,
                                 .order = {.space = DrawSpace::World,
                                           .layer = sortingLayer,
                                           .order = sortingOrder * kPiecesPerOrder + item.order}});
    }
}

} // namespace zorvak
