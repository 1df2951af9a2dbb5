#include "engine/render/svg_drawing.h"

#include <nanosvg.h>
#include <nanosvgrast.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zorvak {
namespace {

/// The parser's units and resolution: a drawing's lengths are pixels, as its width and height say.
constexpr const char* kUnits = "px";
constexpr float kDotsPerInch = 96;
/// How far a square cap reaches past its path's end, in half the stroke's width: along the path and across it.
const float kSquareCapReach = std::sqrt(2.0f);
/// The rasteriser's anti-aliasing: a shape touches the pixels its edges pass through, and no further.
constexpr float kAntiAliasing = 1;

/// Whether the shape, scaled and moved as it is drawn, can touch the pixels from (0, 0) to `size`. Its bounds are
/// its paths'; a stroke reaches half its width beyond them, or as far as a mitred corner or a square cap.
bool touches(const NSVGshape& shape, glm::vec2 offset, float scale, glm::vec2 size)
{
    const float halfStroke = shape.stroke.type == NSVG_PAINT_NONE ? 0 : shape.strokeWidth / 2;
    const float reach = halfStroke * std::max({shape.miterLimit, kSquareCapReach, 1.0f}) * scale + kAntiAliasing;
    return shape.bounds[0] * scale + offset.x - reach < size.x && shape.bounds[2] * scale + offset.x + reach > 0 &&
           shape.bounds[1] * scale + offset.y - reach < size.y && shape.bounds[3] * scale + offset.y + reach > 0;
}

} // namespace

SvgRasteriser::SvgRasteriser() : rasteriser_(nsvgCreateRasterizer()) {}

SvgRasteriser::~SvgRasteriser()
{
    nsvgDeleteRasterizer(rasteriser_);
}

void SvgDrawing::Free::operator()(NSVGimage* image) const
{
    nsvgDelete(image);
}

SvgDrawing::SvgDrawing(NSVGimage* image) : image_(image) {}

std::optional<SvgDrawing> SvgDrawing::parse(std::string_view svg)
{
    std::string text(svg);
    SvgDrawing drawing(nsvgParse(text.data(), kUnits, kDotsPerInch));
    if (!drawing.image_ || drawing.image_->width <= 0 || drawing.image_->height <= 0)
        return std::nullopt;
    return drawing;
}

glm::vec2 SvgDrawing::size() const
{
    return {image_->width, image_->height};
}

bool SvgDrawing::draw(SvgRasteriser& rasteriser, glm::vec2 offset, float scale, int width, int height,
                      std::uint8_t* pixels, int pitch) const
{
    if (!rasteriser.rasteriser_)
        return false;
    // The rasteriser flattens and sorts the edges of every shape it is given, wherever they lie: a strip of a large
    // drawing is given only the shapes that reach into it. They are copies that share their paths and paints with
    // the drawing, linked anew.
    const glm::vec2 size{static_cast<float>(width), static_cast<float>(height)};
    std::vector<NSVGshape> shown;
    for (const NSVGshape* shape = image_->shapes; shape; shape = shape->next) {
        if (touches(*shape, offset, scale, size))
            shown.push_back(*shape);
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i].next = i + 1 < shown.size() ? &shown[i + 1] : nullptr;
    NSVGimage part{.width = image_->width, .height = image_->height, .shapes = shown.empty() ? nullptr : shown.data()};
    nsvgRasterize(rasteriser.rasteriser_, &part, offset.x, offset.y, scale, pixels, width, height, pitch);
    return true;
}

} // namespace zorvak
