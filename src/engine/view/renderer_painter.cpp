/*
 * Turns the widgets' picture quads and text boxes into renderer draws. Picture ids are cached by
 * path and text layouts by what shapes them, so a widget drawn again unchanged normally needs
 * neither a lookup nor a layout. Pictures without a shape and texts share one placing rule: the
 * rectangle is centred on the origin, turned there and moved to its centre on the canvas.
 */
#include "engine/view/renderer_painter.h"

#include "engine/render/renderer.h"
#include "engine/text/fonts.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace zorvak {
namespace {

/// Laid-out texts kept before the cache starts again: a few screens' worth.
constexpr std::size_t kMostLayouts = 4096;
/// How a switched-off control is tinted: the renderer has no grey filter.
constexpr Color kGreyTint{0.55f, 0.55f, 0.55f, 1};

/// Places a widget's upright rectangle: its centre where the rectangle's is, turned about it.
Affine2 placementTransform(const Placement& placement)
{
    const float radians = placement.rotation * std::numbers::pi_v<float> / 180.0f;
    return Affine2::fromParts(placement.rect.center(), radians, {1, 1});
}

HorizontalAlign horizontalOf(Alignment alignment)
{
    const float x = alignmentFraction(alignment).x;
    // Thresholds at the quarters sort 0, 0.5 and 1 without comparing floats for equality.
    return x < 0.25f ? HorizontalAlign::Left : (x > 0.75f ? HorizontalAlign::Right : HorizontalAlign::Center);
}

VerticalAlign verticalOf(Alignment alignment)
{
    const float y = alignmentFraction(alignment).y;
    // The y axis points up, so a small fraction means the bottom.
    return y < 0.25f ? VerticalAlign::Bottom : (y > 0.75f ? VerticalAlign::Top : VerticalAlign::Middle);
}

TextStyle styleOf(const TextBox& box)
{
    TextStyle style{.size = static_cast<int>(std::lround(box.style.size)),
                    .color = box.color,
                    .bold = box.style.bold,
                    .horizontal = horizontalOf(box.alignment),
                    .vertical = verticalOf(box.alignment),
                    .wrap = box.wrap,
                    .rich = box.rich};
    // The box's own size is the upper bound, so fitting can shrink a text but not enlarge it.
    if (box.bestFit)
        style.bestFit = BestFit{.minSize = static_cast<int>(std::lround(box.minSize)), .maxSize = style.size};
    return style;
}

} // namespace

PictureId RendererPainter::pictureOf(const std::string& path)
{
    auto found = pictures_.find(path);
    if (found != pictures_.end())
        return found->second;
    const PictureId picture = renderer_.pictures().find(path);
    // Whatever the lookup returns is kept, an empty id included, so a path is not looked up again
    // on the next draw.
    pictures_.emplace(path, picture);
    return picture;
}

void RendererPainter::drawPicture(const PictureQuad& quad)
{
    const Color tint = quad.greyed ? quad.tint * kGreyTint : quad.tint;
    const Rect& rect = quad.placement.rect;
    if (quad.picture.empty()) {
        // The rectangle is centred on the origin because the transform already carries it to its
        // place; with its own position it would be moved twice.
        renderer_.draw(RectDraw{.transform = placementTransform(quad.placement),
                                .rect = Rect::centered({0, 0}, rect.size()),
                                .color = tint,
                                .clip = quad.clip});
        return;
    }
    const PictureId picture = pictureOf(quad.picture);
    if (!picture)
        return;
    // A shape carries place, turn and size itself, hence the unit size. Slicing, filling and
    // aspect below do not apply to it.
    if (quad.shape) {
        renderer_.draw(
            SpriteDraw{.picture = picture, .transform = *quad.shape, .size = {1, 1}, .tint = tint, .clip = quad.clip});
        return;
    }
    SpriteDraw sprite{.picture = picture,
                      .transform = placementTransform(quad.placement),
                      .size = rect.size(),
                      .tint = tint,
                      .clip = quad.clip};
    if (quad.type == ImageType::Sliced)
        sprite.slice = SliceBorders{quad.slice.left, quad.slice.bottom, quad.slice.right, quad.slice.top};
    if (quad.type == ImageType::Filled)
        sprite.fill = Fill{.method = quad.fillMethod, .amount = quad.fillAmount, .reverse = !quad.fillClockwise};
    if (quad.preserveAspect) {
        const glm::vec2 natural = renderer_.pictures().naturalSize(picture);
        // The smaller ratio fits the whole picture in: 100x50 in a 200x200 box scales by min(2, 4)
        // = 2 to 200x100, still centred. A natural size of zero would divide by zero, so the
        // sprite then keeps the box's size.
        if (natural.x > 0 && natural.y > 0) {
            const float scale = std::min(rect.width / natural.x, rect.height / natural.y);
            sprite.size = natural * scale;
        }
    }
    renderer_.draw(sprite);
}

const TextLayout& RendererPainter::layoutOf(const TextBox& box)
{
    const Rect& rect = box.placement.rect;
    // The key must hold each input of the layout, or a changed box would show an old one. Colour
    // is part of it because the style carries it; greying, outline, clip and rotation are applied
    // at the draw and stay out.
    const std::string key = fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}x{}", box.text, box.rich, box.style.size,
                                        box.style.bold, static_cast<int>(box.alignment), box.wrap, box.bestFit,
                                        box.minSize, box.color.packed(), rect.width, rect.height);
    auto found = layouts_.find(key);
    if (found != layouts_.end())
        return found->second;
    // Bounds the cache when texts or box sizes keep changing. Clearing ends the references
    // returned earlier, so none may be held across calls.
    if (layouts_.size() >= kMostLayouts)
        layouts_.clear();
    TextLayout layout = layoutText(box.text, styleOf(box), rect.size(), renderer_.fonts());
    return layouts_.emplace(key, std::move(layout)).first->second;
}

void RendererPainter::drawText(const TextBox& box)
{
    if (box.text.empty() || !textsShown_)
        return;
    const TextLayout& layout = layoutOf(box);
    const Rect& rect = box.placement.rect;
    // The layout's box has its lower-left corner at its origin; the placement turns about the rectangle's centre.
    const Affine2 corner = placementTransform(box.placement) * Affine2::translation(-rect.size() / 2.0f);
    renderer_.draw(TextDraw{.layout = layout,
                            .transform = corner,
                            .alpha = box.greyed ? 0.6f : 1.0f,
                            .outline = box.outline,
                            .clip = box.clip});
}

glm::vec2 RendererPainter::measureText(std::string_view text, const TextFont& font)
{
    // The size is rounded as in styleOf, so that measured and drawn widths agree. Wrapping is off
    // because the box passed below has no width.
    const TextStyle style{.size = static_cast<int>(std::lround(font.size)), .bold = font.bold, .wrap = false};
    return layoutText(text, style, {0, 0}, renderer_.fonts()).extent;
}

} // namespace zorvak
