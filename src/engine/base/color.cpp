/*
 * Parses hex text into float channels and packs float channels into one 32-bit integer, with white
 * as the answer to malformed text.
 */
#include "engine/base/color.h"

#include <algorithm>
#include <cmath>

namespace zorvak {
namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Clamping before scaling keeps a channel tinted to 1.4 at 255 instead of letting it spill into
// the next channel's bits.
std::uint32_t channelByte(float value)
{
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Color Color::hex(std::string_view text)
{
    while (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8)
        return palette::kWhite;
    // Alpha starts at 1, so six digits, which fill only three channels, give an opaque colour.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        const int high = hexDigit(text[2 * i]);
        const int low = hexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return palette::kWhite;
        // "80" becomes 8 * 16 + 0 = 128, then about 0.502.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::uint32_t Color::packed() const
{
    return channelByte(r) | channelByte(g) << 8 | channelByte(b) << 16 | channelByte(a) << 24;
}

} // namespace zorvak
