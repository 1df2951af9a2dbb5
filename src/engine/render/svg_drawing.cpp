#include "engine/render/svg_drawing.h"

#include <nanosvg.h>
#include <nanosvgrast.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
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

/// How far beyond its paths a shape, scaled as it is drawn, can touch pixels: a stroke reaches half its width
/// beyond them, or as far as a mitred corner or a square cap.
float reachOf(const NSVGshape& shape, float scale)
{
    const float halfStroke = shape.stroke.type == NSVG_PAINT_NONE ? 0 : shape.strokeWidth / 2;
    return halfStroke * std::max({shape.miterLimit, kSquareCapReach, 1.0f}) * scale + kAntiAliasing;
}

/// Whether `bounds` (left, top, right, bottom), scaled and moved as drawn and grown by `reach`, meet the pixels
/// from (0, 0) to `size`.
bool meets(const float* bounds, glm::vec2 offset, float scale, float reach, glm::vec2 size)
{
    return bounds[0] * scale + offset.x - reach < size.x && bounds[2] * scale + offset.x + reach > 0 &&
           bounds[1] * scale + offset.y - reach < size.y && bounds[3] * scale + offset.y + reach > 0;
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
    // The rasteriser flattens and sorts the edges of every path it is given, wherever they lie, and a ground's
    // shapes each hold paths all over it: a strip of a large drawing is given only the paths that reach into it.
    // Each path is a closed outline of its own to the fill and a line of its own to the stroke, so one that stays
    // outside adds nothing to the strip. The copies share their points and paints with the drawing.
    const glm::vec2 size{static_cast<float>(width), static_cast<float>(height)};
    std::vector<NSVGshape> shapes;
    std::vector<NSVGpath> paths;
    std::vector<std::size_t> firstPaths;
    for (const NSVGshape* shape = image_->shapes; shape; shape = shape->next) {
        const float reach = reachOf(*shape, scale);
        if (!meets(shape->bounds, offset, scale, reach, size))
            continue;
        const std::size_t first = paths.size();
        for (const NSVGpath* path = shape->paths; path; path = path->next) {
            if (meets(path->bounds, offset, scale, reach, size))
                paths.push_back(*path);
        }
        if (paths.size() == first)
            continue;
        shapes.push_back(*shape);
        firstPaths.push_back(first);
    }
    firstPaths.push_back(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i)
        paths[i].next = i + 1 < paths.size() ? &paths[i + 1] : nullptr;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        shapes[i].paths = &paths[firstPaths[i]];
        paths[firstPaths[i + 1] - 1].next = nullptr;
        shapes[i].next = i + 1 < shapes.size() ? &shapes[i + 1] : nullptr;
    }
    NSVGimage part{
        .width = image_->width, .height = image_->height, .shapes = shapes.empty() ? nullptr : shapes.data()};
    nsvgRasterize(rasteriser.rasteriser_, &part, offset.x, offset.y, scale, pixels, width, height, pitch);
    return true;
}

bool SvgDrawing::drawStrip(SvgRasteriser& rasteriser, glm::ivec4 part, int top, int bottom, std::uint8_t* pixels,
                           int pitch) const
{
    std::uint8_t* rows = pixels + static_cast<std::ptrdiff_t>(top - part.y) * pitch;
    const glm::vec2 corner{static_cast<float>(part.x), static_cast<float>(top)};
    return draw(rasteriser, -corner, 1, part.z, bottom - top, rows, pitch);
}

} // namespace zorvak
