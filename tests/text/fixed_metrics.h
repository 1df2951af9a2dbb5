#pragma once

#include "engine/text/glyph_metrics.h"
#include "engine/text/line_break.h"

namespace zorvak::testing {

/// Simple widths so that where lines break does not depend on the fonts: Chinese characters and emoji are one size
/// wide, everything else half a size; a line is 1.25 sizes high.
class FixedMetrics final : public GlyphMetrics {
public:
    FontFace faceFor(char32_t codePoint, bool bold) override
    {
        if (codePoint >= 0x1F000)
            return FontFace::Emoji;
        return bold ? FontFace::Bold : FontFace::Regular;
    }

    float advance(char32_t codePoint, FontFace, int size) override
    {
        const bool wide = breakClassOf(codePoint) == BreakClass::Ideograph || codePoint >= 0x3000;
        return static_cast<float>(size) * (wide ? 1.0f : 0.5f);
    }

    VerticalMetrics vertical(int size) override
    {
        const auto height = static_cast<float>(size);
        return {.ascent = height, .descent = height / 4, .lineHeight = height * 1.25f};
    }
};

} // namespace zorvak::testing
