#pragma once

#include <cstdint>
#include <string_view>

namespace zorvak {

/// A colour as the game's rules see it: four channels of 0 to 1, which tints and fades may push past 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out, and "##" is taken as one). Anything else gives white.
    static Color hex(std::string_view text);

    /// The same channels, each clamped to 0..255, packed as 0xAABBGGRR for the renderer.
    std::uint32_t packed() const;

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

namespace palette {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kClear{1, 1, 1, 0};
} // namespace palette

} // namespace zorvak
