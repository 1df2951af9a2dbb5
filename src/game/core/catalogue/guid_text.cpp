/*
 * Spells out 128 random bits as hexadecimal digits, fixing the version digit and part of the
 * variant digit on the way.
 */
#include "game/core/catalogue/guid_text.h"

#include "platform/random.h"

#include <array>
#include <cstdint>

namespace zorvak {

namespace {

constexpr std::array<int, 5> groupLengths = {8, 4, 4, 4, 12};
constexpr std::string_view hexDigits = "0123456789abcdef";
constexpr int versionDigitPlace = 12;
constexpr int variantDigitPlace = 16;

// `place` counts digits without hyphens, 0 to 31: the first 16 read `high` from its lowest four
// bits up, the rest read `low`, so no shift exceeds 60.
char digitAt(int place, std::uint64_t high, std::uint64_t low)
{
    std::uint64_t bits = place < 16 ? high >> (4 * place) : low >> (4 * (place - 16));
    int digit = static_cast<int>(bits & 0xF);
    if (place == versionDigitPlace)
        digit = 4;
    // Keeps the two low bits under a fixed 10, so a drawn 7 becomes b.
    if (place == variantDigitPlace)
        digit = 8 | (digit & 3);
    return hexDigits[static_cast<std::size_t>(digit)];
}

} // namespace

std::string newGuidText()
{
    std::uint64_t high = rng().bits();
    std::uint64_t low = rng().bits();
    std::string text;
    int place = 0;
    for (int length : groupLengths) {
        if (!text.empty())
            text += '-';
        for (int i = 0; i < length; ++i)
            text += digitAt(place++, high, low);
    }
    return text;
}

} // namespace zorvak
