/*
 * Decodes UTF-8 strictly in one place and builds counting, truncating and cleaning on it. decodeAt
 * checks a single encoding, walk steps through the text and passes over bad bytes, and the
 * functions above them differ in what they do with each code point. Stepping to the previous or
 * next boundary does not decode; it looks at continuation bytes alone.
 */
#include "engine/ui/utf8_text.h"

#include <algorithm>
#include <optional>

namespace zorvak {
namespace {

constexpr char32_t kLastOneUnitCodePoint = 0xFFFF;
constexpr char32_t kFirstControlAbove = 0x20;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

bool isContinuation(unsigned char byte)
{
    // Continuation bytes have 10 as their top two bits, which no lead byte has.
    return (byte & 0xC0) == 0x80;
}

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

/// One code point at `offset`, or nothing when the bytes there are not a valid, shortest encoding.
std::optional<Decoded> decodeAt(std::string_view text, std::size_t offset)
{
    const auto lead = static_cast<unsigned char>(text[offset]);
    struct Form {
        unsigned char mask;
        unsigned char pattern;
        std::size_t length;
        char32_t smallest;
    };
    // The top bits of the lead byte choose the form. `smallest` rejects overlong encodings: C0 80
    // fits the two-byte pattern but decodes to 0, below 0x80.
    static constexpr Form kForms[] = {
        {.mask = 0x80, .pattern = 0x00, .length = 1, .smallest = 0},
        {.mask = 0xE0, .pattern = 0xC0, .length = 2, .smallest = 0x80},
        {.mask = 0xF0, .pattern = 0xE0, .length = 3, .smallest = 0x800},
        {.mask = 0xF8, .pattern = 0xF0, .length = 4, .smallest = 0x10000},
    };
    for (const Form& form : kForms) {
        if ((lead & form.mask) != form.pattern)
            continue;
        // A character cut off by the end of the text; reading on would leave the view.
        if (offset + form.length > text.size())
            return std::nullopt;
        // The lead byte gives its free low bits and each further byte adds six: for E4 BD A0 the
        // value goes from 0x4 to 0x13D to 0x4F60.
        char32_t codePoint = lead & static_cast<unsigned char>(~form.mask);
        for (std::size_t i = 1; i < form.length; ++i) {
            const auto byte = static_cast<unsigned char>(text[offset + i]);
            if (!isContinuation(byte))
                return std::nullopt;
            codePoint = (codePoint << 6) | (byte & 0x3F);
        }
        const bool surrogate = codePoint >= kFirstSurrogate && codePoint <= kLastSurrogate;
        if (codePoint < form.smallest || codePoint > kLastCodePoint || surrogate)
            return std::nullopt;
        return Decoded{codePoint, form.length};
    }
    return std::nullopt;
}

/// Walks the valid code points with their byte offsets; `visit` answers false to stop.
void walk(std::string_view text, const std::function<bool(char32_t, std::size_t, std::size_t)>& visit)
{
    std::size_t offset = 0;
    while (offset < text.size()) {
        const std::optional<Decoded> decoded = decodeAt(text, offset);
        if (!decoded) {
            // Skips a single byte, so that a valid character right after a broken lead is still
            // found: E4 41 yields the letter A.
            ++offset;
            continue;
        }
        if (!visit(decoded->codePoint, offset, decoded->length))
            return;
        offset += decoded->length;
    }
}

int unitsOf(char32_t codePoint)
{
    return codePoint > kLastOneUnitCodePoint ? 2 : 1;
}

} // namespace

void forEachCodePoint(std::string_view text, const std::function<void(char32_t)>& visit)
{
    walk(text, [&](char32_t codePoint, std::size_t, std::size_t) {
        visit(codePoint);
        return true;
    });
}

int utf16Length(std::string_view text)
{
    int units = 0;
    forEachCodePoint(text, [&](char32_t codePoint) { units += unitsOf(codePoint); });
    return units;
}

int codePointCount(std::string_view text)
{
    int count = 0;
    forEachCodePoint(text, [&](char32_t) { ++count; });
    return count;
}

std::string_view truncateToUtf16(std::string_view text, int limit)
{
    int units = 0;
    std::size_t end = 0;
    walk(text, [&](char32_t codePoint, std::size_t offset, std::size_t length) {
        // The code point that would pass the limit stops the walk before `end` moves: with a limit
        // of 2, a letter and an emoji need 3 units, so only the letter stays. Invalid bytes
        // between kept code points remain in the result.
        units += unitsOf(codePoint);
        if (units > limit)
            return false;
        end = offset + length;
        return true;
    });
    return text.substr(0, end);
}

std::string sanitizeTypedText(std::string_view text)
{
    std::string clean;
    walk(text, [&](char32_t codePoint, std::size_t offset, std::size_t length) {
        // Line breaks and tabs lie below 0x20, so they go too.
        if (codePoint >= kFirstControlAbove && codePoint != kDelete)
            clean.append(text.substr(offset, length));
        return true;
    });
    return clean;
}

std::size_t previousCodePoint(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    if (offset == 0)
        return 0;
    // From inside a character this lands on its first byte: offset 2 in a three-byte character
    // gives 0.
    --offset;
    while (offset > 0 && isContinuation(static_cast<unsigned char>(text[offset])))
        --offset;
    return offset;
}

std::size_t nextCodePoint(std::string_view text, std::size_t offset)
{
    if (offset >= text.size())
        return text.size();
    // Moves at least one byte unless already at the end, so a loop of such calls always finishes.
    ++offset;
    while (offset < text.size() && isContinuation(static_cast<unsigned char>(text[offset])))
        ++offset;
    return offset;
}

} // namespace zorvak
