/*
 * Reads UTF-8 one character at a time through readCharacter(), on which checking, counting,
 * cutting, cleaning and decoding are built. Malformed input comes back as an invalid Character of
 * one byte, so the loops always move forward and try again at the next byte; each function decides
 * whether that byte fails the text, is dropped or is replaced. The two caret steps do not decode
 * and look only at continuation bits. Encoding runs the other way, through appendUtf8().
 */
#include "platform/utf8.h"

#include <algorithm>
#include <cstdint>

namespace zorvak {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr char32_t kLastBasicPlane = 0xFFFF;

/// One character read from the front of a text: its length in bytes, and whether it is well formed.
struct Character {
    std::size_t bytes = 1;
    bool valid = false;
    char32_t code = 0;
};

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

/// The byte count of a sequence led by `lead`, and the smallest code point that may use it (to refuse over-long forms).
struct Lead {
    std::size_t bytes;
    char32_t payload;
    char32_t minimum;
};

// The high bits of the first byte give the length: 0xE4 starts with 1110, so it leads three bytes
// and carries the payload 4. A stray continuation byte such as 0x80, or 0xF8 and above, fits no
// case and gets a length of 0, which readCharacter() takes as malformed.
Lead leadOf(unsigned char lead)
{
    if (lead < 0x80)
        return {1, lead, 0};
    if ((lead & 0xE0) == 0xC0)
        return {2, lead & 0x1Fu, 0x80};
    if ((lead & 0xF0) == 0xE0)
        return {3, lead & 0x0Fu, 0x800};
    if ((lead & 0xF8) == 0xF0)
        return {4, lead & 0x07u, 0x10000};
    return {0, 0, 0};
}

// The text must not be empty, since front() is read at once.
Character readCharacter(std::string_view text)
{
    const Lead lead = leadOf(static_cast<unsigned char>(text.front()));
    // A sequence cut off by the end of the text is malformed too; this test also keeps the index
    // below within bounds.
    if (lead.bytes == 0 || lead.bytes > text.size())
        return {};
    char32_t code = lead.payload;
    for (std::size_t index = 1; index < lead.bytes; ++index) {
        const auto byte = static_cast<unsigned char>(text[index]);
        if (!isContinuation(byte))
            return {};
        // Each continuation byte adds six bits. For E4 B8 AD the code goes from 4 to 0x138 to
        // 0x4E2D.
        code = (code << 6) | (byte & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // C0 AF decodes to 0x2F, below the two-byte minimum of 0x80, and is refused as over-long. The
    // upper limit needs its own test because four bytes can carry values up to 0x1FFFFF.
    if (code < lead.minimum || code > 0x10FFFF || surrogate)
        return {};
    return {lead.bytes, true, code};
}

std::size_t unitsOf(const Character& character)
{
    // UTF-16 writes code points above 0xFFFF as a pair of surrogates, hence two units.
    return character.valid && character.code > kLastBasicPlane ? 2 : 1;
}

} // namespace

bool isValidUtf8(std::string_view text)
{
    while (!text.empty()) {
        const Character character = readCharacter(text);
        if (!character.valid)
            return false;
        text.remove_prefix(character.bytes);
    }
    return true;
}

std::size_t utf16Length(std::string_view text)
{
    std::size_t units = 0;
    while (!text.empty()) {
        const Character character = readCharacter(text);
        units += unitsOf(character);
        text.remove_prefix(character.bytes);
    }
    return units;
}

std::string_view truncateUtf16(std::string_view text, std::size_t maxUnits)
{
    std::size_t units = 0;
    std::size_t bytes = 0;
    while (bytes < text.size()) {
        const Character character = readCharacter(text.substr(bytes));
        // With maxUnits 3, "ab" and an emoji stop here at 2 + 2 > 3, and the two bytes of "ab" are
        // returned.
        if (units + unitsOf(character) > maxUnits)
            break;
        units += unitsOf(character);
        bytes += character.bytes;
    }
    return text.substr(0, bytes);
}

std::string sanitizeUtf8(std::string_view text)
{
    std::string clean;
    // A first guess, not a limit: a malformed byte grows into the three bytes of the replacement.
    clean.reserve(text.size());
    while (!text.empty()) {
        const Character character = readCharacter(text);
        if (character.valid)
            clean += text.substr(0, character.bytes);
        else
            clean += kReplacement;
        text.remove_prefix(character.bytes);
    }
    return clean;
}

void forEachCodePoint(std::string_view text, const std::function<void(char32_t)>& visit)
{
    while (!text.empty()) {
        const Character character = readCharacter(text);
        if (character.valid)
            visit(character.code);
        text.remove_prefix(character.bytes);
    }
}

std::size_t codePointCount(std::string_view text)
{
    std::size_t count = 0;
    forEachCodePoint(text, [&](char32_t) { ++count; });
    return count;
}

std::string sanitizeTypedText(std::string_view text)
{
    constexpr char32_t kFirstPrintable = 0x20;
    constexpr char32_t kDelete = 0x7F;
    std::string clean;
    while (!text.empty()) {
        const Character character = readCharacter(text);
        // Tabs and line breaks lie below 0x20, so pasted text loses them and its lines run
        // together.
        if (character.valid && character.code >= kFirstPrintable && character.code != kDelete)
            clean.append(text.substr(0, character.bytes));
        text.remove_prefix(character.bytes);
    }
    return clean;
}

std::size_t previousCodePoint(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    if (offset == 0)
        return 0;
    // Steps back at least one byte, then over continuation bytes to the lead. In "a" followed by a
    // three-byte character, offset 4 goes to 3, 2 and then 1.
    --offset;
    while (offset > 0 && isContinuation(static_cast<unsigned char>(text[offset])))
        --offset;
    return offset;
}

std::size_t nextCodePoint(std::string_view text, std::size_t offset)
{
    if (offset >= text.size())
        return text.size();
    // The byte at offset is passed without a test, as it is normally a lead; from inside a
    // character the loop still ends at the next boundary.
    ++offset;
    while (offset < text.size() && isContinuation(static_cast<unsigned char>(text[offset])))
        ++offset;
    return offset;
}

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string decoded;
    decoded.reserve(text.size());
    while (!text.empty()) {
        const Character character = readCharacter(text);
        decoded.push_back(character.valid ? character.code : kReplacementCharacter);
        text.remove_prefix(character.bytes);
    }
    return decoded;
}

void appendUtf8(std::string& out, char32_t codePoint)
{
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // Replaced before the length is chosen, so the four-byte branch sees nothing above 0x10FFFF.
    if (codePoint > 0x10FFFF || surrogate)
        codePoint = kReplacementCharacter;
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | codePoint >> 6));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        // For 0x4E2D the three parts are 4, 0x38 and 0x2D, which gives E4 B8 AD.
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
    std::string encoded;
    encoded.reserve(text.size());
    for (const char32_t codePoint : text)
        appendUtf8(encoded, codePoint);
    return encoded;
}

} // namespace zorvak
