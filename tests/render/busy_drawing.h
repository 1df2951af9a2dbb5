#pragma once

#include <fmt/core.h>

#include <cmath>
#include <string>

namespace zorvak::testing {

/// A drawing of 1600 × 1000 units full of thin bars, stroked zigzags and small rings in several colours, at
/// fractions of a pixel: any shift, seam or blur between its tiles or strips, or a path left out of one, shows in their
/// anti-aliased edges. Its long edges run along the axes, where the rasteriser's stepping down the rows cannot
/// drift, and its coordinates keep off the rows the rasteriser samples, where the rounding of a strip's offset would
/// decide, so that it comes out the same however its rows are cut.
inline std::string busyDrawing()
{
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1600" height="1000" viewBox="0 0 160 100">)";
    svg += R"(<rect width="160" height="100" fill="#8DA571"/>)";
    const char* colours[] = {"#2A1E2E", "#F5B83D", "#4C9BE8", "#E05A4E", "#F6E7C8"};
    for (int i = 0; i < 60; ++i) {
        const auto at = static_cast<float>(i);
        const float y = std::fmod(at * 23.137f, 100.0f) + 0.0071f;
        svg += fmt::format(R"(<rect x="{}" y="-5" width="0.3717" height="110" fill="{}"/>)", at * 2.6317f + 0.1713f,
                           colours[i % 5]);
        svg += fmt::format(R"(<rect x="-5" y="{}" width="170" height="0.2913" fill="{}"/>)", y, colours[(i + 1) % 5]);
        // Mitred corners half a stroke beyond the path, a little above or below the rows where strips meet.
        svg += fmt::format(
            R"(<path d="M{} {} h2.113 v-1.317 h2.113 v1.317" stroke="{}" stroke-width="0.8311" fill="none"/>)",
            std::fmod(at * 37.7f, 160.0f), 12.8f * static_cast<float>(i % 8) + 0.3533f * static_cast<float>(i % 3 - 1),
            colours[(i + 3) % 5]);
        svg += fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="none" stroke="{}" stroke-width="0.2913"/>)",
                           std::fmod(at * 37.7f, 160.0f), y, 0.4123f + 0.1f * static_cast<float>(i % 4),
                           colours[(i + 2) % 5]);
    }
    return svg + "</svg>";
}

} // namespace zorvak::testing
