/*
 * Fits an animated skeleton into a widget's rectangle. Setting a figure measures its pose before
 * any motion is applied, and that extent fixes the scale and the standing point for later draws.
 * Each frame steps the player, and drawing hands its current items to the painter, one picture for
 * each.
 */
#include "engine/ui/figure_graphic.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_walk.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace zorvak {
namespace {

Rect boundsOf(const std::vector<skeleton::DrawItem>& items)
{
    // The limits start inside out, so the first corner sets both. Corners (-2, 0) and (3, 5) give
    // a rectangle at (-2, 0) sized 5 by 5.
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};
    for (const skeleton::DrawItem& item : items)
        for (const glm::vec2 corner : item.corners()) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    // Without items the limits are still inside out; a unit rectangle keeps the later division by
    // width and height valid.
    if (items.empty())
        return Rect{0, 0, 1, 1};
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

void FigureGraphic::setFigure(skeleton::SharedSkeletonData figure, std::string_view motion)
{
    player_ = std::make_unique<skeleton::SkeletonPlayer>(std::move(figure));
    // A zero step poses the figure without moving time. It must come before the motion is set, or
    // the bounds would measure a moving pose.
    player_->update(0);
    restingBounds_ = boundsOf(player_->drawItems());
    // An unknown motion is skipped and the figure stays in its resting pose.
    if (player_->data().findAnimation(motion))
        player_->state().setAnimation(0, motion, true);
    player_->update(0);
}

skeleton::SkeletonPlayer& FigureGraphic::player()
{
    if (!player_)
        throw std::logic_error("the figure of " + object().path() + " is not set");
    return *player_;
}

void FigureGraphic::onFrame()
{
    if (player_)
        player_->update(world().time().deltaTime);
}

void FigureGraphic::draw(UiPainter& painter, const UiNode& node) const
{
    if (!player_ || restingBounds_.width <= 0 || restingBounds_.height <= 0)
        return;
    const Rect& rect = node.frame.rect;
    // The tighter axis decides: a 200 by 300 rectangle and a 100 by 200 extent give min(2, 1.5) =
    // 1.5.
    const float scale = std::min(rect.width / restingBounds_.width, rect.height / restingBounds_.height);
    // The figure's feet on the middle of the bottom edge, its resting extent centred across the rectangle.
    const glm::vec2 feet{rect.x + rect.width / 2 - (restingBounds_.x + restingBounds_.width / 2) * scale,
                         rect.y - restingBounds_.y * scale};
    // Scales first and then moves, since the feet are already in rectangle units.
    const Affine2 place = Affine2::translation(feet) * Affine2::scaling({scale, scale});
    const glm::mat3& toCanvas = node.frame.toCanvas;
    // Takes the two upper rows of each column; glm indexes by column first, and the third column
    // holds the translation.
    const Affine2 canvas{
        {toCanvas[0][0], toCanvas[0][1]}, {toCanvas[1][0], toCanvas[1][1]}, {toCanvas[2][0], toCanvas[2][1]}};
    const Color tint = shownColor(node);
    const bool off = greyed(node);
    for (const skeleton::DrawItem& item : player_->drawItems(canvas * place))
        painter.drawPicture({.picture = std::string(item.picture),
                             .placement = node.frame.placement(),
                             .tint = item.color * tint,
                             .greyed = off,
                             .clip = node.clip,
                             .shape = item.transform});
}

} // namespace zorvak
