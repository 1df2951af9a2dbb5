/*
 * Sets a text into a box: parses it, measures its letters, fills lines, then places each line by
 * the style's alignment. Parsing happens once, while the steps after it run again for each size a
 * best fit tries. Lines are ranges of indices into the measured glyphs until setIntoBox copies the
 * kept glyphs into the layout, where TextLine holds indices into the layout's own list. Heights
 * are added up downwards from the top of the text and turned into the box's upward y only when
 * baselines are set.
 */
#include "engine/text/text_layout.h"

#include "engine/text/line_break.h"
#include "engine/text/rich_text.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cmath>

namespace zorvak {
namespace {

/// Rounding slack, so that a text measured to exactly its box's width still fits.
constexpr float kFitTolerance = 0.01f;

// Half open: `end` is one past the last glyph, so an empty line has both equal.
struct Line {
    std::size_t begin;
    std::size_t end;
};

bool isSpace(char32_t codePoint)
{
    return breakClassOf(codePoint) == BreakClass::Space;
}

// These get no advance, so a letter with an accent is as wide as the letter alone, but they stay
// in the glyph list for line breaking to see.
bool isInvisible(char32_t codePoint)
{
    const auto kind = breakClassOf(codePoint);
    return kind == BreakClass::Glue || kind == BreakClass::Mark;
}

// At least 1, so that a strong reduction cannot round a size down to 0.
int scaledSize(int size, float scale)
{
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

/// The letters of the text in order, each measured, with the line feeds that force a break.
std::vector<PlacedGlyph> measure(const RichText& rich, const TextStyle& style, int baseSize, GlyphMetrics& metrics)
{
    // Sizes in tags are written relative to the style's own size and follow a best fit: with a
    // style of 24 set at 36 the scale is 1.5, and <size=20> becomes 30.
    const float tagScale = static_cast<float>(baseSize) / static_cast<float>(std::max(1, style.size));
    std::vector<PlacedGlyph> glyphs;
    for (const auto& span : rich.spans) {
        const int size = span.style.size ? scaledSize(*span.style.size, tagScale) : baseSize;
        const bool bold = style.bold || span.style.bold;
        for (char32_t codePoint : span.text) {
            // Dropping carriage returns leaves one line break for a Windows line ending.
            if (codePoint == U'\r')
                continue;
            if (codePoint == U'\t')
                codePoint = U' ';
            PlacedGlyph glyph{.codePoint = codePoint,
                              .face = metrics.faceFor(codePoint, bold),
                              .size = size,
                              .color = span.style.color.value_or(style.color),
                              .italic = style.italic || span.style.italic,
                              .link = span.style.link};
            const bool measured = codePoint != U'\n' && !isInvisible(codePoint);
            glyph.advance = measured ? metrics.advance(codePoint, glyph.face, size) : 0;
            glyphs.push_back(glyph);
        }
    }
    return glyphs;
}

float widthOf(const std::vector<PlacedGlyph>& glyphs, std::size_t begin, std::size_t end)
{
    float width = 0;
    for (std::size_t i = begin; i < end; ++i)
        width += glyphs[i].advance;
    return width;
}

/// Greedy line filling: each line takes what fits and ends at its last allowed break; a word longer than a whole
/// line is cut where the line is full.
std::vector<Line> breakLines(const std::vector<PlacedGlyph>& glyphs, float maxWidth)
{
    // Holds one entry per glyph, so the indices of canBreakBefore and of the glyph list agree.
    std::u32string codePoints;
    for (const auto& glyph : glyphs)
        codePoints.push_back(glyph.codePoint);
    std::vector<Line> lines;
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    float width = 0;
    // With letters and spaces 10 wide and a width of 50, "aaa bbb" overflows at the second b; the
    // last break is index 4, so the lines are 0 to 4 and 4 to 7, and the width restarts at 10 for
    // the b already moved down.
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].codePoint == U'\n') {
            // The line feed itself belongs to no line, so it never reaches the layout.
            lines.push_back({begin, i});
            begin = i + 1;
            lastBreak = begin;
            width = 0;
            continue;
        }
        if (i > begin && canBreakBefore(codePoints, i))
            lastBreak = i;
        // Spaces may hang over the edge, as they are trimmed from the line's end later. Requiring
        // i > begin gives every wrapped line at least one glyph, even in a box narrower than a
        // letter.
        const bool full = maxWidth > 0 && i > begin && !isSpace(glyphs[i].codePoint) &&
                          width + glyphs[i].advance > maxWidth + kFitTolerance;
        if (full) {
            const std::size_t end = lastBreak > begin ? lastBreak : i;
            lines.push_back({begin, end});
            begin = end;
            lastBreak = begin;
            width = widthOf(glyphs, begin, i);
            // What moved down with the break may itself be longer than a line.
            if (i > begin && width + glyphs[i].advance > maxWidth + kFitTolerance) {
                // Happens with mixed sizes: after a break, four letters of 10 and one of 30 in a
                // width of 50 still come to 70, so the four form a line and the large one starts
                // the next.
                lines.push_back({begin, i});
                begin = i;
                lastBreak = begin;
                width = 0;
            }
        }
        width += glyphs[i].advance;
    }
    // Runs for empty text too, which therefore has one empty line, as does the end of a text that
    // closes with a line feed.
    lines.push_back({begin, glyphs.size()});
    return lines;
}

Line withoutTrailingSpaces(const std::vector<PlacedGlyph>& glyphs, Line line)
{
    while (line.end > line.begin && isSpace(glyphs[line.end - 1].codePoint))
        --line.end;
    return line;
}

// The largest letter sets the height of the whole line; a line without glyphs takes the base size,
// so blank lines keep their height.
VerticalMetrics lineMetrics(const std::vector<PlacedGlyph>& glyphs, Line line, int baseSize, GlyphMetrics& metrics)
{
    int largest = 0;
    for (std::size_t i = line.begin; i < line.end; ++i)
        largest = std::max(largest, glyphs[i].size);
    return metrics.vertical(largest > 0 ? largest : baseSize);
}

// The share of the free space that goes before the text. When the text is larger than the box that
// space is negative, and centred text sticks out evenly on both sides.
float alignFactor(HorizontalAlign align)
{
    switch (align) {
    case HorizontalAlign::Left:
        return 0;
    case HorizontalAlign::Center:
        return 0.5f;
    case HorizontalAlign::Right:
        return 1;
    }
    return 0;
}

float alignFactor(VerticalAlign align)
{
    switch (align) {
    case VerticalAlign::Top:
        return 0;
    case VerticalAlign::Middle:
        return 0.5f;
    case VerticalAlign::Bottom:
        return 1;
    }
    return 0;
}

struct SetLine {
    Line span;
    VerticalMetrics vertical;
    float width;
    float top; // from the top of the text, downwards
};

// Needs the line's glyphs already placed and one entry in layout.links per link id. Each run of
// glyphs with the same link gives one rectangle as high as the line's ascent and descent, so a
// link with another nested inside it can get two on one line.
void collectLinks(TextLayout& layout, const SetLine& line, const TextLine& placed)
{
    const auto first = layout.glyphs.begin() + static_cast<std::ptrdiff_t>(placed.first);
    const auto last = first + static_cast<std::ptrdiff_t>(placed.count);
    for (auto glyph = first; glyph != last;) {
        const int link = glyph->link;
        auto runEnd = std::find_if(glyph, last, [link](const PlacedGlyph& other) { return other.link != link; });
        if (link >= 0) {
            const float left = glyph->pen.x;
            const float right = (runEnd - 1)->pen.x + (runEnd - 1)->advance;
            const float bottom = placed.baseline - line.vertical.descent;
            layout.links[static_cast<std::size_t>(link)].rects.push_back(
                {left, bottom, right - left, line.vertical.ascent + line.vertical.descent});
        }
        glyph = runEnd;
    }
}

TextLayout setIntoBox(const RichText& rich, const TextStyle& style, int baseSize, glm::vec2 box, GlyphMetrics& metrics)
{
    const auto measured = measure(rich, style, baseSize, metrics);
    const float maxWidth = style.wrap ? box.x : 0;
    std::vector<SetLine> lines;
    float height = 0;
    float widest = 0;
    for (const auto found : breakLines(measured, maxWidth)) {
        // Trimming comes before measuring, so trailing spaces affect neither the alignment nor the
        // line's height.
        const auto span = withoutTrailingSpaces(measured, found);
        const auto vertical = lineMetrics(measured, span, baseSize, metrics);
        const float width = widthOf(measured, span.begin, span.end);
        const float top = lines.empty() ? 0 : lines.back().top + lines.back().vertical.lineHeight * style.lineSpacing;
        lines.push_back({span, vertical, width, top});
        height = top + vertical.lineHeight;
        widest = std::max(widest, width);
    }

    TextLayout layout;
    layout.box = box;
    layout.extent = {widest, height};
    layout.size = baseSize;
    // A box side of 0 sets no limit. The width is checked even with wrapping off, so a best fit
    // can shrink a single long line.
    layout.overflows = (box.x > 0 && widest > box.x + kFitTolerance) || (box.y > 0 && height > box.y + kFitTolerance);
    // Same order as linkIds, so a glyph's link index finds its entry.
    for (const auto& id : rich.linkIds)
        layout.links.push_back({id, {}});

    const float alignWidth = box.x > 0 ? box.x : widest;
    const float alignHeight = box.y > 0 ? box.y : height;
    // In a box 100 high, a text of 60 set in the middle has its top at 80, measured from the
    // bottom.
    const float textTop = alignHeight - (alignHeight - height) * alignFactor(style.vertical);
    for (const auto& line : lines) {
        TextLine placed{.first = layout.glyphs.size(),
                        .count = line.span.end - line.span.begin,
                        .width = line.width,
                        .baseline = textTop - line.top - line.vertical.ascent};
        float x = (alignWidth - line.width) * alignFactor(style.horizontal);
        for (std::size_t i = line.span.begin; i < line.span.end; ++i) {
            auto glyph = measured[i];
            glyph.pen = {x, placed.baseline};
            x += glyph.advance;
            layout.glyphs.push_back(glyph);
        }
        layout.lines.push_back(placed);
        collectLinks(layout, line, placed);
    }
    return layout;
}

} // namespace

// Throws std::out_of_range for a line that does not exist. Spaces trimmed at the line's end are
// not part of the result.
std::string TextLayout::lineText(std::size_t line) const
{
    std::string text;
    const auto& placed = lines.at(line);
    for (std::size_t i = placed.first; i < placed.first + placed.count; ++i)
        appendUtf8(text, glyphs[i].codePoint);
    return text;
}

// The view points into this layout's own id, so it must not outlive the layout. A link whose
// glyphs were all trimmed has no rectangles and cannot be hit.
std::optional<std::string_view> TextLayout::linkAt(glm::vec2 point) const
{
    for (const auto& link : links) {
        const bool hit = std::any_of(link.rects.begin(), link.rects.end(),
                                     [point](const Rect& rect) { return rect.contains(point); });
        if (hit)
            return link.id;
    }
    return std::nullopt;
}

TextLayout layoutText(std::string_view text, const TextStyle& style, glm::vec2 box, GlyphMetrics& metrics)
{
    const auto rich = style.rich ? parseRichText(text) : plainRichText(text);
    if (!style.bestFit)
        return setIntoBox(rich, style, style.size, box, metrics);
    // Taking the smaller of the two bounds keeps a swapped range usable: a minimum of 20 with a
    // maximum of 12 sets the text at 12.
    const int smallest = std::max(1, std::min(style.bestFit->minSize, style.bestFit->maxSize));
    for (int size = style.bestFit->maxSize; size > smallest; --size) {
        auto layout = setIntoBox(rich, style, size, box, metrics);
        if (!layout.overflows)
            return layout;
    }
    // The smallest size is returned whether it fits or not; `overflows` tells the caller which.
    return setIntoBox(rich, style, smallest, box, metrics);
}

} // namespace zorvak
