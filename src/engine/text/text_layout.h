#pragma once

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/text/glyph_metrics.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Shrinks a text until it fits its box: the largest whole size from maxSize down to minSize that fits.
struct BestFit {
    int minSize = 10;
    int maxSize = 40;
};

/// How a text widget sets its text. Sizes are in the units of the box, design pixels for the interface.
struct TextStyle {
    int size = 24;
    Color color = palette::kWhite;
    bool bold = false;
    bool italic = false;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    float lineSpacing = 1;
    bool wrap = true;
    /// Off for anything a player or the server wrote: its tags then show as typed.
    bool rich = true;
    std::optional<BestFit> bestFit;
};

/// One letter in its place. `pen` is where its baseline starts, in the box's space (origin at the lower-left
/// corner, y up).
struct PlacedGlyph {
    char32_t codePoint = 0;
    FontFace face = FontFace::Regular;
    int size = 0;
    float advance = 0;
    glm::vec2 pen{0, 0};
    Color color;
    bool italic = false;
    int link = -1;
};

struct TextLine {
    std::size_t first = 0; // index of its first glyph
    std::size_t count = 0;
    float width = 0;
    float baseline = 0; // y in the box's space
};

/// A link of a rich text and the rectangles it covers, one for each line it runs over, in the box's space.
struct TextLink {
    std::string id;
    std::vector<Rect> rects;
};

/// A text set into a box: what the renderer draws and where a tap lands.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    std::vector<TextLink> links;
    glm::vec2 box{0, 0};
    glm::vec2 extent{0, 0}; // width of the longest line, height of all lines
    int size = 0;           // the base size used, smaller than asked after a best fit
    bool overflows = false; // the text runs over its box even so

    std::string lineText(std::size_t line) const;

    /// The id of the link under `point` (in the box's space), if any.
    std::optional<std::string_view> linkAt(glm::vec2 point) const;
};

/// Sets `text` into a box of `box` size. A width of 0 never wraps; a height of 0 takes the text's own height.
TextLayout layoutText(std::string_view text, const TextStyle& style, glm::vec2 box, GlyphMetrics& metrics);

} // namespace zorvak
