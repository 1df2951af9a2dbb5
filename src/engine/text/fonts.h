#pragma once

#include "engine/text/glyph_metrics.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zorvak {

/// A font the game cannot do without is not installed.
class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One letter as pixels, white (emoji in their own colours) so that a tint colours it: RGBA bytes, rows from the top.
/// `left` and `top` place its top-left corner from the pen on the baseline, in pixels, y down.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint32_t> pixels;

    bool empty() const { return width == 0 || height == 0; }
};

/// The game's fonts: Noto Sans CJK SC in two weights for Chinese and Latin, Noto Color Emoji for emoji, found
/// through fontconfig. The emoji font has one fixed size and is scaled to the text around it.
class Fonts final : public GlyphMetrics {
public:
    /// Throws FontError, naming the font and its package, when one is missing.
    Fonts();
    ~Fonts() override;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    FontFace faceFor(char32_t codePoint, bool bold) override;
    float advance(char32_t codePoint, FontFace face, int size) override;
    VerticalMetrics vertical(int size) override;

    /// `codePoint` drawn `pixelSize` pixels high, or only its outline, `outline` pixels wide, when that is above 0.
    GlyphBitmap rasterise(char32_t codePoint, FontFace face, int pixelSize, int outline);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zorvak
