#include "offscreen_fixture.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace zorvak {
namespace {

/// A drawing of 1600 × 1000 units full of thin slanted lines and rings in several colours: any shift, seam or
/// blur between its tiles shows in their anti-aliased edges.
std::string busyDrawing()
{
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1600" height="1000" viewBox="0 0 160 100">)";
    svg += R"(<rect width="160" height="100" fill="#8DA571"/>)";
    const char* colours[] = {"#2A1E2E", "#F5B83D", "#4C9BE8", "#E05A4E", "#F6E7C8"};
    for (int i = 0; i < 60; ++i) {
        const float x = static_cast<float>(i) * 2.9f - 10;
        svg += fmt::format(R"(<path d="M{} -5 L{} 105" stroke="{}" stroke-width="0.37" fill="none"/>)", x, x + 23.3f,
                           colours[i % 5]);
        svg += fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="none" stroke="{}" stroke-width="0.29"/>)",
                           std::fmod(static_cast<float>(i) * 37.7f, 160.0f),
                           std::fmod(static_cast<float>(i) * 23.1f, 100.0f), 1.3f + static_cast<float>(i % 7),
                           colours[(i + 2) % 5]);
    }
    return svg + "</svg>";
}

class Tiles : public testing::OffscreenTest {
protected:
    void SetUp() override
    {
        OffscreenTest::SetUp();
        // One pixel to the design unit, so that both ways of drawing sample the texels at their centres.
        renderer.reset();
        window = std::make_unique<Window>(WindowOptions{.offscreenSize = glm::ivec2{750, 1335}});
        renderer = std::make_unique<Renderer>(*window, picturesRoot);
        renderer->pictures().setFaultHandler([this](std::string_view message) { faults.emplace_back(message); });
        writePicture("maps/busy.svg", busyDrawing());
        busy = renderer->pictures().find("maps/busy");
        ASSERT_TRUE(busy);
    }

    PictureId busy;
};

TEST_F(Tiles, ALargeDrawingIsCutIntoTilesWithNarrowerOnesAtItsEdges)
{
    const auto grid = renderer->pictures().tiles(busy, 1);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->raster, glm::ivec2(1600, 1000));
    EXPECT_EQ(grid->count(), glm::ivec2(4, 2));
    EXPECT_EQ(grid->area({3, 1}), glm::ivec4(1536, 512, 64, 488));
    const AtlasSlot* edge = renderer->pictures().tile(busy, 1, {3, 1});
    ASSERT_TRUE(edge);
    EXPECT_EQ(glm::ivec2(edge->width, edge->height), glm::ivec2(64, 488));
    EXPECT_EQ(renderer->pictures().tile(busy, 1, {4, 0}), nullptr);
    // Small enough to be shown whole.
    EXPECT_FALSE(renderer->pictures().tiles(busy, 0.5f));
    EXPECT_TRUE(faults.empty());
}

TEST_F(Tiles, TilesMeetWithoutSeamsAndEndAtTheDrawingsEdge)
{
    // A flat drawing with a dark rim ten units wide: a tile filtered against the atlas's clear gutter, or shifted,
    // shows the background or the rim inside it.
    writePicture("maps/flat.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1600" height="1000">
<rect width="1600" height="1000" fill="#2A1E2E"/><rect x="10" y="10" width="1580" height="980" fill="#F5B83D"/></svg>)");
    const PictureId flat = renderer->pictures().find("maps/flat");
    ASSERT_TRUE(renderer->pictures().tiles(flat, 1));
    // Its upper-right corner at (700, 1200), y up: it covers x -900 to 700 and y 135 to 1135 from the window's
    // top, with seams between its tiles at x = 124 and 636 and at y = 647.
    renderer->beginFrame(Color::hex("#4A3426"));
    renderer->draw(SpriteDraw{
        .picture = flat, .transform = Affine2::translation({700, 1200}), .size = {1600, 1000}, .pivot = {1, 1}});
    renderer->endFrame();
    const auto frame = window->capture();
    const Color gold = Color::hex("#F5B83D");
    int wrong = 0;
    for (int y = 148; y < 1122; ++y) {
        for (int x = 0; x < 688; ++x) {
            const Color pixel = frame.at(x, y);
            if (std::abs(pixel.r - gold.r) > 0.02f || std::abs(pixel.g - gold.g) > 0.02f ||
                std::abs(pixel.b - gold.b) > 0.02f)
                ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
    // The rim at the drawing's own right and top edges, the background beyond them.
    EXPECT_LT(frame.at(695, 600).r, 0.3f);
    EXPECT_LT(frame.at(300, 140).r, 0.3f);
    EXPECT_NEAR(frame.at(710, 600).r, Color::hex("#4A3426").r, 0.02f);
    EXPECT_NEAR(frame.at(300, 125).r, Color::hex("#4A3426").r, 0.02f);
    EXPECT_TRUE(faults.empty());
}

} // namespace
} // namespace zorvak
