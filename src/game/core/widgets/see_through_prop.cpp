/*
 * Gathers the units' heads once a frame and fades the sprites that cover them. Each prop tests the
 * shared list against its own picture in onLateFrame and moves its alpha one step towards the
 * result. The list lives in function statics and is refilled in place, so a span taken in one
 * frame must not be kept for the next.
 */
#include "game/core/widgets/see_through_prop.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/view/skeleton_renderer.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/widgets/depth_sort.h"

#include <algorithm>
#include <vector>

namespace zorvak {

namespace {

/// The share of a head picture's box, on each side, that is margin round the drawing.
constexpr float kHeadMargin = 0.15f;

} // namespace

std::optional<Rect> headOf(const UnitFootSort& unit)
{
    if (!unit.figure)
        return std::nullopt;
    const std::optional<Rect> box = unit.figure->pieceBounds("head");
    if (!box)
        return std::nullopt;
    // A box of 100 by 80 has margins of 15 and 12, which leaves 70 by 56; a prop that touches only
    // the empty edge does not count as hiding the head.
    const glm::vec2 margin = box->size() * kHeadMargin;
    return Rect{box->x + margin.x, box->y + margin.y, box->width - 2 * margin.x, box->height - 2 * margin.y};
}

std::span<const UnitHead> unitHeadsThisFrame()
{
    static std::vector<UnitHead> heads;
    static std::int64_t frame = -1;
    static const World* of = nullptr;
    // The world's address is part of the key, because another world may stand at the same frame
    // count and must not be given this one's units.
    if (frame == world().time().frameCount && of == &world())
        return heads;
    frame = world().time().frameCount;
    of = &world();
    heads.clear();
    for (UnitFootSort* unit : world().findAll<UnitFootSort>())
        if (const std::optional<Rect> head = headOf(*unit))
            heads.push_back({*head, unit->figure->bounds().value_or(*head), unit->transform().position().y, unit});
    return heads;
}

// A sprite of size 2 by 3, scaled by 2 and 1, with its pivot at (0.5, 0) and standing at (10, 0),
// gives a box 4 by 3 with its corner at (8, 0).
Rect spriteBounds(const SpriteRenderer& sprite)
{
    const glm::vec3 position = sprite.transform().position();
    const glm::vec3 scale = sprite.transform().lossyScale();
    const glm::vec2 size{sprite.size.x * std::abs(scale.x), sprite.size.y * std::abs(scale.y)};
    return {position.x - size.x * sprite.pivot.x, position.y - size.y * sprite.pivot.y, size.x, size.y};
}

bool SeeThroughProp::hidesAHead(const Rect& picture, float feetY, std::span<const UnitHead> heads)
{
    // The comparison is strict, so a unit whose feet are level with the prop's does not make it
    // fade.
    return std::ranges::any_of(heads,
                               [&](const UnitHead& unit) { return unit.feetY > feetY && unit.head.overlaps(picture); });
}

void SeeThroughProp::onCreate()
{
    if (SpriteRenderer* sprite = object().get<SpriteRenderer>())
        sprite_ = Ref<SpriteRenderer>(sprite);
}

void SeeThroughProp::onLateFrame()
{
    if (!sprite_)
        return;
    const Rect picture = spriteBounds(*sprite_);
    const float feetY = transform().position().y;
    const float target = hidesAHead(picture, feetY, unitHeadsThisFrame()) ? kSeeThroughAlpha : 1.0f;
    // On the frame step, not game time: a deployment holds the game clock, and the prop must still clear.
    const float step = GameTime::kStep / kFadeSeconds * (1 - kSeeThroughAlpha);
    const float alpha = sprite_->color.a;
    // The whole way between 1 and 0.4 takes kFadeSeconds. The min and max stop the last step at
    // the target, so alpha comes to rest there instead of swinging round it.
    const float eased = alpha < target ? std::min(alpha + step, target) : std::max(alpha - step, target);
    sprite_->color = sprite_->color.withAlpha(eased);
}

} // namespace zorvak
