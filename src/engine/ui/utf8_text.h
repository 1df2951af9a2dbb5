#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace zorvak {

/// The few operations on UTF-8 text that editing and length limits need. Texts are UTF-8 throughout the game, while
/// every length limit counts UTF-16 units, so that a name of twenty Chinese characters fits a limit of twenty and an
/// emoji counts two.

/// Calls `visit` with each code point; bytes that are not valid UTF-8 are skipped.
void forEachCodePoint(std::string_view text, const std::function<void(char32_t)>& visit);

/// The length in UTF-16 units.
int utf16Length(std::string_view text);

/// The number of valid code points.
int codePointCount(std::string_view text);

/// The longest start of `text` of at most `limit` UTF-16 units that ends between code points.
std::string_view truncateToUtf16(std::string_view text, int limit);

/// The text with every invalid byte sequence and every control character removed; typed or pasted text passes
/// through this before it reaches a field.
std::string sanitizeTypedText(std::string_view text);

/// Byte offsets of the code point boundary before and after `offset` (clamped to the text).
std::size_t previousCodePoint(std::string_view text, std::size_t offset);
std::size_t nextCodePoint(std::string_view text, std::size_t offset);

} // namespace zorvak
