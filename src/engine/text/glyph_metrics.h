#pragma once

#include <cstdint>

namespace zorvak {

/// Which of the game's fonts draws a letter: Chinese and Latin come from one family in two weights, emoji from a
/// colour font of its own.
enum class FontFace : std::uint8_t { Regular, Bold, Emoji };

/// Heights of a line of text at one size, in the same units as the size; descent is measured downwards.
struct VerticalMetrics {
    float ascent = 0;
    float descent = 0;
    float lineHeight = 0;
};

/// The measurements that laying out a text needs. The font library answers with the real fonts; tests answer with
/// simple fixed widths, so that where a line breaks does not depend on the fonts installed.
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;

    /// The face that draws `codePoint`: the emoji font for emoji, else the text font of the weight asked for.
    virtual FontFace faceFor(char32_t codePoint, bool bold) = 0;

    /// How far the pen moves past `codePoint` at `size`.
    virtual float advance(char32_t codePoint, FontFace face, int size) = 0;

    virtual VerticalMetrics vertical(int size) = 0;
};

} // namespace zorvak
