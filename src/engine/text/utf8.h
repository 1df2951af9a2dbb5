#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvak {

/// Texts travel as UTF-8; drawing and line breaking want code points. A broken byte sequence, which text from a player
/// or the server may hold, decodes to one replacement character per bad byte, so no text can stop a screen drawing.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The code point that starts at `offset`, which moves past it. `offset` must be below `text.size()`.
char32_t nextCodePoint(std::string_view text, std::size_t& offset);

std::u32string decodeUtf8(std::string_view text);

void appendUtf8(std::string& out, char32_t codePoint);

std::string encodeUtf8(std::u32string_view text);

/// The length of a text in UTF-16 units, as the game's length limits count it: emoji and rare characters count two.
std::size_t utf16Length(std::string_view text);

} // namespace zorvak
