#include "busy_drawing.h"
#include "offscreen_fixture.h"

#include "engine/render/svg_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zorvak {
namespace {

/// How far a shown pixel may be from its raster's texel in each channel: the atlas's filtering and rounding.
constexpr float kTolerance = 0.02f;

using testing::busyDrawing;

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
            if (!testing::nearColour(frame.at(x, y), gold, kTolerance))
                ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
    // The rim at the drawing's own right and top edges, the background beyond them.
    EXPECT_LT(frame.at(695, 600).r, 0.3f);
    EXPECT_LT(frame.at(300, 140).r, 0.3f);
    EXPECT_NEAR(frame.at(710, 600).r, Color::hex("#4A3426").r, kTolerance);
    EXPECT_NEAR(frame.at(300, 125).r, Color::hex("#4A3426").r, kTolerance);
    EXPECT_TRUE(faults.empty());
}

TEST(TileStrips, StripsDrawnFromOneParseMatchTheDrawingRasterisedWhole)
{
    const auto drawing = SvgDrawing::parse(busyDrawing());
    ASSERT_TRUE(drawing);
    const glm::ivec2 size = glm::ivec2(drawing->size());
    ASSERT_EQ(size, glm::ivec2(1600, 1000));
    constexpr std::size_t kPitch = 6400; // 1600 pixels of 4 bytes
    std::vector<std::uint8_t> whole(kPitch * 1000);
    SvgRasteriser rasteriser;
    ASSERT_TRUE(drawing->draw(rasteriser, {0, 0}, 1, size.x, size.y, whole.data(), static_cast<int>(kPitch)));
    struct Case {
        const char* what;
        glm::ivec4 part;
        std::vector<int> tops;
    };
    const Case cases[] = {
        {.what = "the whole raster", .part = {0, 0, 1600, 1000}, .tops = {0, 128, 256, 384, 512, 640, 768, 896, 1000}},
        {.what = "a tile with its padding", .part = {511, 511, 514, 489}, .tops = {511, 640, 768, 896, 1000}},
        {.what = "a padded tile's last row alone", .part = {1023, 0, 514, 513}, .tops = {0, 128, 256, 384, 512, 513}},
    };
    for (const auto& [what, part, tops] : cases) {
        SCOPED_TRACE(what);
        const int pitch = part.z * 4;
        const auto rowBytes = static_cast<std::size_t>(pitch);
        std::vector<std::uint8_t> strips(rowBytes * static_cast<std::size_t>(part.w));
        // From the bottom strip up, as threads sharing the strips may end them: each strip fills only its own rows.
        for (std::size_t at = tops.size() - 1; at-- > 0;)
            ASSERT_TRUE(drawing->drawStrip(rasteriser, part, tops[at], tops[at + 1], strips.data(), pitch));
        int wrong = 0;
        for (std::size_t at = 0; at < strips.size(); ++at) {
            const std::size_t row = at / rowBytes + static_cast<std::size_t>(part.y);
            const std::size_t column = at % rowBytes + static_cast<std::size_t>(part.x) * 4;
            const int shown = strips[at];
            const int expected = whole[row * kPitch + column];
            if (std::abs(shown - expected) > kTolerance * 255 && wrong++ == 0)
                ADD_FAILURE() << "first at (" << column / 4 << ", " << row << "): " << shown << " against " << expected;
        }
        EXPECT_EQ(wrong, 0);
    }
}

} // namespace
} // namespace zorvak
