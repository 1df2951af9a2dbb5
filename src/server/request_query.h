#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvak::server {

/// The keys and values behind the "?" of a request. The game percent-encodes every value as UTF-8; a value that does
/// not decode to UTF-8 text makes the whole query unreadable.
class RequestQuery {
public:
    /// The query, or the reason why it cannot be read.
    static std::pair<std::optional<RequestQuery>, std::string> parse(std::string_view query);

    /// The decoded value of a key, or null when the key is missing.
    const std::string* find(std::string_view key) const;

private:
    std::vector<std::pair<std::string, std::string>> values_;
};

/// Well-formed UTF-8 without control characters other than tabs and line breaks.
bool isPlainText(std::string_view text);

/// The length of a UTF-8 text in UTF-16 units, which is how the game measures texts.
std::size_t utf16Length(std::string_view text);

/// The first `units` UTF-16 units of a UTF-8 text, as the game cuts short names: a character of two units may be cut
/// in half.
std::u16string utf16Prefix(std::string_view text, std::size_t units);

/// The longest start of a UTF-8 text that takes at most `units` UTF-16 units and ends between two characters.
std::string_view utf8Prefix(std::string_view text, std::size_t units);

} // namespace zorvak::server
