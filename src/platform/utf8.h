#pragma once

#include <cstddef>
#include <functional>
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

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The code points of a text, each malformed byte read as one replacement character, so that no text from a player
/// or the server can stop a screen drawing.
std::u32string decodeUtf8(std::string_view text);

/// Appends one code point; one that cannot be encoded is written as the replacement character.
void appendUtf8(std::string& out, char32_t codePoint);
std::string encodeUtf8(std::u32string_view text);

/// Calls `visit` with each well-formed code point; malformed bytes are skipped.
void forEachCodePoint(std::string_view text, const std::function<void(char32_t)>& visit);

/// The number of well-formed code points.
std::size_t codePointCount(std::string_view text);

/// The text with every malformed byte sequence and every control character removed: what a player typed or pasted
/// passes through this before it reaches a field.
std::string sanitizeTypedText(std::string_view text);

/// Byte offsets of the character boundary before and after `offset`, clamped to the text: a caret's steps.
std::size_t previousCodePoint(std::string_view text, std::size_t offset);
std::size_t nextCodePoint(std::string_view text, std::size_t offset);

} // namespace zorvak
