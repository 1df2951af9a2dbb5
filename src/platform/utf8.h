#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvak {

/// Helpers for the game's texts, which are UTF-8 everywhere. Length limits on names and messages count UTF-16 units,
/// as the players' devices do: a Chinese character is one unit, an emoji two.

bool isValidUtf8(std::string_view text);

/// The length in UTF-16 units; a malformed byte counts as one unit, as its replacement character would.
std::size_t utf16Length(std::string_view text);

/// The longest start of `text` that is at most `maxUnits` UTF-16 units long and ends on a whole character, so that
/// an emoji is never cut in half.
std::string_view truncateUtf16(std::string_view text, std::size_t maxUnits);

/// `text` with every malformed byte sequence replaced by U+FFFD, so that it can be written where only valid text
/// may go.
std::string sanitizeUtf8(std::string_view text);

} // namespace zorvak
