#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

struct NSVGimage;
struct NSVGrasterizer;

namespace zorvak {

/// The rasteriser's working memory (edges, scanlines), grown as drawings need; one to a thread.
class SvgRasteriser {
public:
    SvgRasteriser();
    ~SvgRasteriser();
    SvgRasteriser(const SvgRasteriser&) = delete;
    SvgRasteriser& operator=(const SvgRasteriser&) = delete;

private:
    friend class SvgDrawing;
    NSVGrasterizer* rasteriser_;
};

/// A drawing parsed into its shapes, in pixels of its own size. A raster drawn in strips or tiles parses its drawing
/// once and draws every part from the one parse, on several threads at once: drawing only reads the shapes. A parse
/// holds every point of the drawing, so it lives only as long as the raster that needs it.
class SvgDrawing {
public:
    /// The drawing of `svg` (which is not changed: the parser writes into a copy); nothing when it is not a drawing
    /// of positive size.
    static std::optional<SvgDrawing> parse(std::string_view svg);

    /// Its size in pixels, from its <svg> element.
    glm::vec2 size() const;

    /// Draws the drawing scaled by `scale` and then moved by `offset` pixels into `height` rows of `width` RGBA
    /// pixels (not premultiplied) that begin at `pixels`, `pitch` bytes apart; what lies outside is left out.
    /// False when the rasteriser has no memory for it.
    bool draw(SvgRasteriser& rasteriser, glm::vec2 offset, float scale, int width, int height, std::uint8_t* pixels,
              int pitch) const;

    /// Draws the rows `top` to `bottom` of the part (left, top, width, height) of the drawing at its own size into
    /// the part's pixels (RGBA, its first row at `pixels`, `pitch` bytes apart), leaving its other rows as they are:
    /// the strips of one part can be drawn in any order, on any threads, each with a rasteriser of its own. False when
    /// the rasteriser has no memory for it.
    bool drawStrip(SvgRasteriser& rasteriser, glm::ivec4 part, int top, int bottom, std::uint8_t* pixels,
                   int pitch) const;

private:
    struct Free {
        void operator()(NSVGimage* image) const;
    };
    explicit SvgDrawing(NSVGimage* image);
    std::unique_ptr<NSVGimage, Free> image_;
};

} // namespace zorvak
