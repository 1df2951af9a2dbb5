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
/// How far the rasteriser extrudes a stroke at a point of its path, at most, in half the stroke's width: it caps
/// the scale of the extrusion's square at 600. A curve flattened into short segments that turn sharply (the tip of
/// a tight bend) is extruded that far at its points, with no miter limit, and the spike shows.
const float kFarthestExtrusion = std::sqrt(600.0f);
/// The rasteriser's tolerance for a flat curve (its `tessTol`), kept with a margin: a segment flatter than this is
/// drawn as one line, and its ends are corners, which a miter reaches beyond by at most the miter limit.
constexpr float kFlatTolerance = 0.25f / 4;
/// The rasteriser's anti-aliasing: a shape touches the pixels its edges pass through, and no further.
constexpr float kAntiAliasing = 1;

/// Whether every segment of `path`, scaled by `scale`, is flat enough for the rasteriser to draw it as one line,
/// as its own test finds, so that the path has no point between its corners.
bool isStraight(const NSVGpath& path, float scale)
{
    for (int i = 0; i + 3 < path.npts; i += 3) {
        const float* p = &path.pts[static_cast<std::ptrdiff_t>(i) * 2];
        const float dx = p[6] - p[0], dy = p[7] - p[1];
        const float d2 = std::abs((p[2] - p[6]) * dy - (p[3] - p[7]) * dx);
        const float d3 = std::abs((p[4] - p[6]) * dy - (p[5] - p[7]) * dx);
        if ((d2 + d3) * (d2 + d3) * scale * scale >= kFlatTolerance * (dx * dx + dy * dy))
            return false;
    }
    return true;
}

/// How far beyond its paths a shape, scaled as it is drawn, can touch pixels: a stroke reaches half its width
/// beyond a straight path, or as far as a mitred corner or a square cap, and along curves as far as the rasteriser
/// ever extrudes.
struct Reach {
    float straight;
    float curved;

    Reach(const NSVGshape& shape, float scale)
    {
        const float halfStroke = shape.stroke.type == NSVG_PAINT_NONE ? 0 : shape.strokeWidth / 2 * scale;
        const float miter = std::min(shape.miterLimit, kFarthestExtrusion);
        straight = halfStroke * std::max({miter, kSquareCapReach, 1.0f}) + kAntiAliasing;
        curved = halfStroke * kFarthestExtrusion + kAntiAliasing;
    }
};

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
        const Reach reach(*shape, scale);
        if (!meets(shape->bounds, offset, scale, reach.curved, size))
            continue;
        const std::size_t first = paths.size();
        for (const NSVGpath* path = shape->paths; path; path = path->next) {
            const bool near = meets(path->bounds, offset, scale, reach.straight, size);
            if (near || (meets(path->bounds, offset, scale, reach.curved, size) && !isStraight(*path, scale)))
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
