/*
 * Submits one picture a frame at the object's place. setPicture only notes the path; the first
 * draw after a change looks it up, and later draws reuse the id.
 */
#include "engine/view/sprite_renderer.h"

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

#include <numbers>

namespace zorvak {

void SpriteRenderer::setPicture(std::string path)
{
    if (path == picturePath_)
        return;
    picturePath_ = std::move(path);
    resolved_ = false;
}

void SpriteRenderer::draw(Renderer& renderer)
{
    if (picturePath_.empty())
        return;
    if (!resolved_) {
        pictureId_ = renderer.pictures().find(picturePath_);
        // Kept apart from the id, so that a failed lookup is not repeated each frame.
        resolved_ = true;
    }
    if (!pictureId_)
        return;
    const Transform& placement = transform();
    const glm::vec3 position = placement.position();
    const glm::vec3 scale = placement.lossyScale();
    const float radians = placement.rotation() * std::numbers::pi_v<float> / 180.0f;
    // Only the width decides: at zero both sides come from the picture, so 250 x 400 pixels become
    // 2.5 x 4 units.
    const glm::vec2 shown = size.x > 0 ? size : renderer.pictures().naturalSize(pictureId_) / kPixelsPerUnit;
    // The order is scaled by kPiecesPerOrder as in SkeletonRenderer, so that sprites and figures
    // with equal sortingOrder start from the same value.
    renderer.draw(
        SpriteDraw{.picture = pictureId_,
                   .transform = Affine2::fromParts({position.x, position.y}, radians, {scale.x, scale.y}),
                   .size = shown,
                   .pivot = pivot,
                   .flipX = flipX,
                   .flipY = flipY,
                   .tint = color,
                   .order = {.space = DrawSpace::World, .layer = sortingLayer, .order = sortingOrder * kPiecesPerOrder},
                   .clip = clip});
}

} // namespace zorvak
