#include "engine/text/line_break.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zorvak {
namespace {

constexpr std::u32string_view kClosing = U"，。！？、；：）」』》〉】〕〗〙〛”’…‥·・ー～％‰,.!?;:)]}>%'\"";
constexpr std::u32string_view kOpening = U"（「『《〈【〔〖〘〚“‘([{<￥$£€";

struct Range {
    char32_t first;
    char32_t last;
};

/// Blocks whose characters stand alone, as Chinese characters do.
constexpr std::array kIdeographRanges{
    Range{0x2E80, 0x2FFF},   // radicals
    Range{0x3000, 0x303F},   // CJK symbols and punctuation not listed above
    Range{0x3040, 0x30FF},   // kana
    Range{0x3400, 0x4DBF},   // extension A
    Range{0x4E00, 0x9FFF},   // unified ideographs
    Range{0xF900, 0xFAFF},   // compatibility ideographs
    Range{0xFF00, 0xFFEF},   // full-width forms
    Range{0x2600, 0x27BF},   // symbols and dingbats
    Range{0x1F000, 0x1FAFF}, // emoji and pictographs
    Range{0x20000, 0x3FFFF}, // supplementary ideographs
};

constexpr std::array kGlueRanges{
    Range{0x200C, 0x200D}, // joiners
    Range{0x2060, 0x2060}, // word joiner
};

constexpr std::array kMarkRanges{
    Range{0xFE00, 0xFE0F},   // variation selectors
    Range{0x1F3FB, 0x1F3FF}, // skin tones attach to the emoji before them
    Range{0x0300, 0x036F},   // combining marks
};

template <std::size_t N>
bool inRanges(const std::array<Range, N>& ranges, char32_t codePoint)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [codePoint](const Range& range) { return codePoint >= range.first && codePoint <= range.last; });
}

constexpr char32_t kFirstNonAscii = 0x80;

} // namespace

BreakClass breakClassOf(char32_t codePoint)
{
    if (codePoint == U'\n')
        return BreakClass::Newline;
    if (codePoint == U' ' || codePoint == U'\t' || codePoint == 0x3000 || codePoint == 0x200B)
        return BreakClass::Space;
    if (inRanges(kGlueRanges, codePoint))
        return BreakClass::Glue;
    if (inRanges(kMarkRanges, codePoint))
        return BreakClass::Mark;
    if (kClosing.find(codePoint) != std::u32string_view::npos)
        return BreakClass::Close;
    if (kOpening.find(codePoint) != std::u32string_view::npos)
        return BreakClass::Open;
    if (codePoint == U'-' || codePoint == 0x2010 || codePoint == 0x2013 || codePoint == U'/')
        return BreakClass::Hyphen;
    if (inRanges(kIdeographRanges, codePoint))
        return BreakClass::Ideograph;
    return BreakClass::Letter;
}

bool canBreakBetween(char32_t before, char32_t after)
{
    const auto left = breakClassOf(before);
    const auto right = breakClassOf(after);
    if (left == BreakClass::Newline)
        return true;
    if (right == BreakClass::Close || right == BreakClass::Glue || right == BreakClass::Mark ||
        right == BreakClass::Space)
        return false;
    if (left == BreakClass::Open || left == BreakClass::Glue)
        return false;
    if (left == BreakClass::Space || left == BreakClass::Hyphen)
        return true;
    // A Latin full stop or comma between digits or letters is part of the word: 3.14, e.g.
    if (left == BreakClass::Close)
        return before >= kFirstNonAscii || right != BreakClass::Letter;
    return left == BreakClass::Ideograph || right == BreakClass::Ideograph || right == BreakClass::Open;
}

bool canBreakBefore(std::u32string_view text, std::size_t index)
{
    if (index == 0 || index >= text.size())
        return false;
    std::size_t base = index - 1;
    while (base > 0 && breakClassOf(text[base]) == BreakClass::Mark)
        --base;
    return canBreakBetween(text[base], text[index]);
}

} // namespace zorvak
