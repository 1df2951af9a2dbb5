#pragma once

#include <cstddef>
#include <string_view>

namespace zorvak {

/// Where a line of text may end, after the rules that Chinese typesetting follows: a line may break between any two
/// Chinese characters or emoji, but never just before closing punctuation (，。！？、；：）」』》 and the like) nor
/// just after an opening bracket; Latin words and numbers stay whole and break at spaces.
enum class BreakClass {
    Ideograph, // Chinese characters, kana, emoji: a break is allowed on either side
    Letter,    // Latin letters, digits and other word characters
    Space,
    Close, // no break before
    Open,  // no break after
    Hyphen,
    Glue,    // joiners: they hold their neighbours together
    Mark,    // variation selectors, skin tones, accents: part of the character before them
    Newline, // a forced break
};

BreakClass breakClassOf(char32_t codePoint);

/// Whether a line may end between `before` and `after`.
bool canBreakBetween(char32_t before, char32_t after);

/// Whether a line may end just before `text[index]`, looking past marks to the character they belong to.
bool canBreakBefore(std::u32string_view text, std::size_t index);

} // namespace zorvak
