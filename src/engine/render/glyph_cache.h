#pragma once

#include "engine/render/atlas.h"
#include "engine/text/glyph_metrics.h"

#include <glm/vec2.hpp>

#include <memory>

namespace zorvak {

class Fonts;

/// A letter ready to draw: its pixels on an atlas page and where its top-left corner sits from the pen, in pixels,
/// y down. Blank letters such as spaces have no texture.
struct GlyphImage {
    AtlasSlot slot;
    glm::ivec2 offset{0, 0};

    bool blank() const { return slot.texture == nullptr; }
};

/// The letters drawn so far, by font face, pixel size and outline width, each rasterised once at the size it is shown.
class GlyphCache {
public:
    GlyphCache(Atlas& atlas, Fonts& fonts);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    /// `outline` above 0 asks for the letter's outline of that many pixels instead of the letter.
    const GlyphImage& find(char32_t codePoint, FontFace face, int pixelSize, int outline);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zorvak
