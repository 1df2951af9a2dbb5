/*
 * Turns a request's query into decoded keys and values, and measures and cuts UTF-8 texts in
 * UTF-16 units. The query is split at "&" and "=" before decoding, so an encoded separator stays
 * part of its value; the first bad pair refuses the whole query. All text functions share one
 * decoder, character, which reports malformed bytes as length 0. isPlainText rejects a text there,
 * while the measuring and cutting functions step over one byte and count one unit, so that their
 * loops end on any input.
 */
#include "server/request_query.h"

#include <algorithm>
#include <cstdint>

namespace zorvak::server {
namespace {

int hexDigit(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

/// Undoes the percent-encoding; a "+" is a blank, as in every form-encoded query.
std::optional<std::string> decode(std::string_view encoded)
{
    std::string decoded;
    decoded.reserve(encoded.size());
    for (std::size_t index = 0; index < encoded.size(); ++index) {
        char next = encoded[index];
        if (next == '+') {
            decoded += ' ';
        } else if (next != '%') {
            decoded += next;
        } else {
            // Both digits must lie inside the text: "%41" passes, while "%4" at the end is
            // malformed.
            if (index + 2 >= encoded.size())
                return std::nullopt;
            int high = hexDigit(encoded[index + 1]);
            int low = hexDigit(encoded[index + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            // Yields one byte, not one character: %E5 gives 14 * 16 + 5 = 229. Whether the bytes
            // form UTF-8 is checked by the caller after decoding.
            decoded += static_cast<char>(high * 16 + low);
            index += 2;
        }
    }
    return decoded;
}

/// The length of the UTF-8 sequence that starts at `index` and the character it holds, or a length of 0 when the
/// bytes there are no well-formed sequence.
std::pair<std::size_t, char32_t> character(std::string_view text, std::size_t index)
{
    // A plain char may be signed, and then bytes from 0x80 on would compare as negative.
    auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    std::uint8_t lead = byte(index);
    if (lead < 0x80)
        return {1, lead};
    // A lead from 0x80 to 0xBF is a continuation byte and cannot start a character.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || index + length > text.size())
        return {0, 0};
    // Keeps the lead's payload bits: for three bytes the mask is 0x0F. E8 BD AE starts with 8,
    // grows to 0x23D and ends as 0x8F6E.
    char32_t value = lead & (0x7F >> length);
    for (std::size_t offset = 1; offset < length; ++offset) {
        if ((byte(index + offset) & 0xC0) != 0x80)
            return {0, 0};
        value = (value << 6) | (byte(index + offset) & 0x3F);
    }
    // Indexed by length, this refuses characters written with more bytes than they need, such as
    // C0 80 for zero.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (value < smallest[length] || surrogate || value > 0x10FFFF)
        return {0, 0};
    return {length, value};
}

bool isControl(char32_t value)
{
    return (value < 0x20 && value != '\t' && value != '\n' && value != '\r') || value == 0x7F;
}

} // namespace

std::pair<std::optional<RequestQuery>, std::string> RequestQuery::parse(std::string_view query)
{
    RequestQuery parsed;
    while (!query.empty()) {
        std::string_view pair = query.substr(0, query.find('&'));
        // The last pair has no "&" behind it, so the step is capped at what is left.
        query.remove_prefix(std::min(query.size(), pair.size() + 1));
        if (pair.empty())
            continue;
        std::size_t equals = pair.find('=');
        auto key = decode(pair.substr(0, equals));
        // A key without "=" gets an empty value. Only the first "=" separates: "a=b=c" gives "a"
        // the value "b=c".
        auto value = decode(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
        if (!key || !value)
            return {std::nullopt, "malformed percent-encoding"};
        if (!isPlainText(*key) || !isPlainText(*value))
            return {std::nullopt, "a value is no UTF-8 text"};
        // Compares decoded keys, so the same key in two encodings still counts as given twice.
        if (parsed.find(*key))
            return {std::nullopt, "key \"" + *key + "\" given twice"};
        parsed.values_.emplace_back(std::move(*key), std::move(*value));
    }
    return {std::move(parsed), {}};
}

const std::string* RequestQuery::find(std::string_view key) const
{
    // The pointer leads into this query's own list and must not be used after the query is gone.
    auto found = std::find_if(values_.begin(), values_.end(), [&](auto& pair) { return pair.first == key; });
    return found == values_.end() ? nullptr : &found->second;
}

bool isPlainText(std::string_view text)
{
    for (std::size_t index = 0; index < text.size();) {
        auto [length, value] = character(text, index);
        if (length == 0 || isControl(value))
            return false;
        index += length;
    }
    return true;
}

std::size_t utf16Length(std::string_view text)
{
    std::size_t units = 0;
    for (std::size_t index = 0; index < text.size();) {
        auto [length, value] = character(text, index);
        index += std::max<std::size_t>(length, 1);
        units += value >= 0x10000 ? 2 : 1;
    }
    return units;
}

std::u16string utf16Prefix(std::string_view text, std::size_t units)
{
    std::u16string prefix;
    for (std::size_t index = 0; index < text.size() && prefix.size() < units;) {
        auto [length, value] = character(text, index);
        index += std::max<std::size_t>(length, 1);
        if (value < 0x10000) {
            prefix += static_cast<char16_t>(value);
        } else {
            // A character beyond 0xFFFF becomes a surrogate pair: 0x1F600 less 0x10000 is 0xF600,
            // which gives D83D and DE00.
            prefix += static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10));
            prefix += static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF));
        }
    }
    // A pair can overshoot the limit by one unit. The minimum keeps a shorter text from being
    // padded with zeros.
    prefix.resize(std::min(prefix.size(), units));
    return prefix;
}

std::string_view utf8Prefix(std::string_view text, std::size_t units)
{
    std::size_t index = 0;
    for (std::size_t taken = 0; index < text.size();) {
        auto [length, value] = character(text, index);
        // Counted before the index moves, so a character that would pass the limit is left out
        // whole.
        taken += value >= 0x10000 ? 2 : 1;
        if (taken > units)
            break;
        index += std::max<std::size_t>(length, 1);
    }
    // A view into the caller's text, valid only as long as that text.
    return text.substr(0, index);
}

} // namespace zorvak::server
