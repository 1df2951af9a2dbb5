/*
 * Converts between UTF-8 and code points. nextCodePoint does the decoding for the whole file and
 * moves the caller's offset, which makes the other readers simple loops until the text ends.
 * Malformed input raises no error: it turns into replacement characters in both directions.
 */
#include "engine/text/utf8.h"

namespace zorvak {
namespace {

constexpr char32_t kLargestCodePoint = 0x10FFFF;
// Surrogates are halves of UTF-16 pairs and are not characters, so both reading and writing refuse
// them.
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

struct LeadByte {
    int extraBytes;
    char32_t bits;
    char32_t smallest; // anything below is an overlong form
};

/// What the first byte of a sequence announces; extraBytes < 0 for a byte that cannot start one.
LeadByte readLead(unsigned char byte)
{
    if (byte < 0x80)
        return {0, byte, 0};
    if ((byte & 0xE0) == 0xC0)
        return {1, byte & 0x1Fu, 0x80};
    if ((byte & 0xF0) == 0xE0)
        return {2, byte & 0x0Fu, 0x800};
    // Lets through lead bytes whose values exceed the largest code point; nextCodePoint refuses
    // those once the value is complete.
    if ((byte & 0xF8) == 0xF0)
        return {3, byte & 0x07u, 0x10000};
    return {-1, 0, 0};
}

} // namespace

// `offset` must lie inside the text. A bad sequence moves it by one byte only, so loops still
// advance and a valid character right after the damage is not swallowed.
char32_t nextCodePoint(std::string_view text, std::size_t& offset)
{
    const auto lead = readLead(static_cast<unsigned char>(text[offset]));
    const std::size_t start = offset;
    ++offset;
    if (lead.extraBytes < 0)
        return kReplacementCharacter;
    char32_t value = lead.bits;
    // Each further byte adds six bits: E2 82 AC starts with 2, becomes 0x82, then 0x20AC.
    for (int i = 0; i < lead.extraBytes; ++i) {
        const std::size_t at = start + 1 + static_cast<std::size_t>(i);
        if (at >= text.size() || !isContinuation(static_cast<unsigned char>(text[at])))
            return kReplacementCharacter;
        value = value << 6 | (static_cast<unsigned char>(text[at]) & 0x3Fu);
    }
    // C0 80 decodes to 0, below the 0x80 that two bytes must reach, and is refused as overlong.
    const bool valid =
        value >= lead.smallest && value <= kLargestCodePoint && (value < kFirstSurrogate || value > kLastSurrogate);
    if (!valid)
        return kReplacementCharacter;
    offset = start + 1 + static_cast<std::size_t>(lead.extraBytes);
    return value;
}

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string result;
    // A code point takes at least one byte, so the byte count is enough room.
    result.reserve(text.size());
    std::size_t offset = 0;
    while (offset < text.size())
        result.push_back(nextCodePoint(text, offset));
    return result;
}

void appendUtf8(std::string& out, char32_t codePoint)
{
    // Must come before the branches below, which choose the length from the final value.
    if (codePoint > kLargestCodePoint || (codePoint >= kFirstSurrogate && codePoint <= kLastSurrogate))
        codePoint = kReplacementCharacter;
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | codePoint >> 6));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        // The reverse of decoding: 0x20AC splits into 2, 2 and 0x2C, giving E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | codePoint >> 12));
        out.push_back(static_cast<char>(0x80 | (codePoint >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | codePoint >> 18));
        out.push_back(static_cast<char>(0x80 | (codePoint >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string encodeUtf8(std::u32string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (const char32_t codePoint : text)
        appendUtf8(result, codePoint);
    return result;
}

// Code points from 0x10000 up need a surrogate pair, so "a" followed by U+1F600 counts 3.
std::size_t utf16Length(std::string_view text)
{
    constexpr char32_t kFirstOutsideBasicPlane = 0x10000;
    std::size_t length = 0;
    std::size_t offset = 0;
    while (offset < text.size())
        length += nextCodePoint(text, offset) >= kFirstOutsideBasicPlane ? 2 : 1;
    return length;
}

} // namespace zorvak
