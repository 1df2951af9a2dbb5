#include "engine/render/svg_drawing.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace zorvak {
namespace {

constexpr int kSide = 200;
constexpr int kPitch = kSide * 4;

// A strip of a large drawing is given only the paths that reach into it. A stroke reaches beyond its path by half
// its width, by a mitred corner or a square cap, and at the tip of a tight bend by the spike the rasteriser extrudes
// there: the strip must show whatever the drawing rasterised whole shows in its rows.
TEST(StripCulling, AStripShowsEveryStrokeThatReachesIntoItsRows)
{
    struct Case {
        const char* what;
        std::string path; // attributes of one <path>
        int bottom;       // of the strip drawn from the top row: above the path by more than its width
    };
    const Case cases[] = {
        {"a tight bend of a cubic", R"(d="M90 150 C110 60 90 60 110 150" stroke-width="10")", 60},
        {"a tight bend of a quadratic", R"(d="M100 150 Q100 60 101 150" stroke-width="10")", 80},
        {"a sharp mitred corner", R"(d="M95 150 L100 90 L105 150" stroke-width="8" stroke-miterlimit="20")", 60},
        {"a square cap", R"(d="M100 150 L100 100" stroke-width="12" stroke-linecap="square")", 96},
    };
    SvgRasteriser rasteriser;
    for (const auto& [what, path, bottom] : cases) {
        SCOPED_TRACE(what);
        const auto drawing = SvgDrawing::parse(
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}"><path {1} fill="none"
stroke="#2A1E2E"/></svg>)",
                        kSide, path));
        ASSERT_TRUE(drawing);
        std::vector<std::uint8_t> whole(static_cast<std::size_t>(kPitch) * kSide);
        ASSERT_TRUE(drawing->draw(rasteriser, {0, 0}, 1, kSide, kSide, whole.data(), kPitch));
        std::vector<std::uint8_t> strip(whole.size());
        ASSERT_TRUE(drawing->drawStrip(rasteriser, {0, 0, kSide, kSide}, 0, bottom, strip.data(), kPitch));
        int shownAbove = 0, wrong = 0;
        for (std::size_t at = 3; at < static_cast<std::size_t>(kPitch) * static_cast<std::size_t>(bottom); at += 4) {
            shownAbove += whole[at] > 0;
            if (std::abs(strip[at] - whole[at]) > 1 && wrong++ == 0)
                ADD_FAILURE() << "first at (" << at % kPitch / 4 << ", " << at / kPitch << "): alpha " << int{strip[at]}
                              << " against " << int{whole[at]};
        }
        EXPECT_GT(shownAbove, 0) << "the stroke reaches into the strip";
        EXPECT_EQ(wrong, 0);
    }
}

} // namespace
} // namespace zorvak
