#include "engine/render/svg_drawing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zorvak {
namespace {

constexpr int kSide = 100;
constexpr int kPitch = kSide * 4;

std::vector<std::uint8_t> drawn(const SvgDrawing& drawing, SvgRasteriser& rasteriser)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kPitch) * kSide);
    EXPECT_TRUE(drawing.draw(rasteriser, {0, 0}, 1, kSide, kSide, pixels.data(), kPitch));
    return pixels;
}

// Each raster thread keeps one rasteriser for every picture and strip it takes, so a drawing must come out the same
// whatever that rasteriser drew before. A dashed stroke's last dash (here its only one, the bend being shorter
// than a dash) was extruded from the joins left behind by the drawing before it.
TEST(KeptRasteriser, DrawsADashedBendTheSameWhateverItDrewBefore)
{
    const auto dashed = SvgDrawing::parse(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<path d="M10 80 Q50 0 90 80" fill="none" stroke="#2A1E2E" stroke-width="8" stroke-dasharray="500 10"/></svg>)");
    const auto before = SvgDrawing::parse(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<path d="M10 10 C90 10 10 90 90 90 L10 50 Z" fill="none" stroke="#F5B83D" stroke-width="30"/></svg>)");
    ASSERT_TRUE(dashed && before);
    SvgRasteriser fresh;
    const auto first = drawn(*dashed, fresh);
    SvgRasteriser kept;
    drawn(*before, kept);
    const auto after = drawn(*dashed, kept);
    int differing = 0;
    for (std::size_t at = 3; at < first.size(); at += 4)
        differing += first[at] != after[at];
    EXPECT_EQ(differing, 0);
}

} // namespace
} // namespace zorvak
