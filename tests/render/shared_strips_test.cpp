#include "busy_drawing.h"
#include "offscreen_fixture.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <thread>

namespace zorvak {
namespace {

/// A drawing of 1600 × 1000 units crossed by slanted stripes of several colours: every row of it differs from its
/// neighbours, so rows drawn into another tile's raster, or at another height, show.
std::string slantedDrawing()
{
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1600" height="1000">)";
    svg += R"(<rect width="1600" height="1000" fill="#4C9BE8"/>)";
    const char* colours[] = {"#2A1E2E", "#F5B83D", "#E05A4E", "#F6E7C8"};
    for (int i = 0; i < 40; ++i) {
        const int x = i * 53 - 600;
        svg += fmt::format(R"(<path d="M{} 0 L{} 1000" stroke="{}" stroke-width="{}" fill="none"/>)", x, x + 700,
                           colours[i % 4], 3 + i % 7);
    }
    return svg + "</svg>";
}

/// The threads a preparation of `items` can share them among on this machine.
std::size_t threadsFor(std::size_t items)
{
    return std::min<std::size_t>({items, std::max(1u, std::thread::hardware_concurrency()), 8});
}

// The strips of every tile and large raster a frame shows for the first time are one list of work shared by the
// raster threads; each strip must still land in its own raster at its own rows, and the sprites that waited for
// them in their places among the frame's other draws.
class SharedStrips : public testing::OffscreenTest {
protected:
    /// A colour none of the drawings has.
    static inline const Color kGreen = Color::hex("#00FF00");

    void SetUp() override
    {
        OffscreenTest::SetUp();
        writePicture("maps/busy.svg", testing::busyDrawing());
        writePicture("maps/slanted.svg", slantedDrawing());
        // Large enough to be drawn in strips, small enough to be shown whole: 700 × 500 pixels, 4 strips.
        writePicture("0UI/large.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="700" height="500">
<rect width="700" height="500" fill="#F6E7C8"/><circle cx="350" cy="250" r="240" fill="#E05A4E" stroke="#2A1E2E"
stroke-width="7"/><path d="M0 500 L700 0" stroke="#4A3426" stroke-width="5"/></svg>)");
        writePicture("0UI/small.svg", testing::squarePicture("#F5B83D", 50));
        start();
    }

    /// A start with nothing rasterised yet; one pixel to the design unit, so that every way of drawing samples the
    /// texels at their centres.
    void start()
    {
        renderer.reset();
        window = std::make_unique<Window>(WindowOptions{.offscreenSize = glm::ivec2{750, 1335}});
        renderer = std::make_unique<Renderer>(*window, picturesRoot);
        renderer->pictures().setFaultHandler([this](std::string_view message) { faults.emplace_back(message); });
        busy = renderer->pictures().find("maps/busy");
        slanted = renderer->pictures().find("maps/slanted");
        large = renderer->pictures().find("0UI/large");
        small = renderer->pictures().find("0UI/small");
    }

    /// `picture` at `size` with its top-left corner at `topLeft`, in pixels from the window's top-left corner.
    static SpriteDraw placed(PictureId picture, glm::vec2 size, glm::vec2 topLeft)
    {
        return {.picture = picture,
                .transform = Affine2::translation({topLeft.x, 1335 - topLeft.y}),
                .size = size,
                .pivot = {0, 1}};
    }

    /// The busy drawing's upper-left four tiles over the window's top 1000 rows, the slanted one's top two tiles
    /// under it, a large and a small picture over the busy one; a green patch given before them, and so under the
    /// ground, and a red one given after, over it.
    FrameImage drawFrame()
    {
        renderer->beginFrame(kBackground);
        renderer->draw(
            RectDraw{.transform = Affine2::translation({700, 1300}), .rect = {-20, -20, 40, 40}, .color = kGreen});
        renderer->draw(placed(busy, {1600, 1000}, {0, 0}));
        renderer->draw(placed(slanted, {1600, 1000}, {0, 1000}));
        renderer->draw(placed(large, {700, 500}, {25, 120}));
        renderer->draw(placed(small, {50, 50}, {600, 700}));
        renderer->draw(
            RectDraw{.transform = Affine2::translation({700, 100}), .rect = {-20, -20, 40, 40}, .color = kRed});
        renderer->endFrame();
        return window->capture();
    }

    PictureId busy;
    PictureId slanted;
    PictureId large;
    PictureId small;
};

TEST_F(SharedStrips, AFramesNewRastersDrawnTogetherMatchThemDrawnOneByOne)
{
    const FrameImage together = drawFrame();
    // Four tiles of the busy drawing of 5, 5, 4 and 4 strips (the upper ones end on their row of padding, a strip
    // of its own; the lower ones begin on theirs, which goes with the strip under it), two of the slanted one of 5
    // each, the large picture's 4 strips and the small picture whole.
    const PreparedWork work = renderer->pictures().lastPrepared();
    EXPECT_EQ(work.rasters, 8);
    EXPECT_EQ(work.items, 33);
    EXPECT_EQ(work.threads, threadsFor(33));
    EXPECT_FALSE(testing::nearColour(together.at(700, 35), kGreen, 0.02f)) << "the ground waited, and still covers";
    EXPECT_TRUE(testing::nearColour(together.at(700, 1235), kRed, 0.02f)) << "what came after is over the ground";

    // Again from a start with nothing rasterised, each raster made alone before the frame.
    start();
    auto& pictures = renderer->pictures();
    const glm::ivec2 busyTiles[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const glm::ivec2 slantedTiles[] = {{0, 0}, {1, 0}};
    for (const auto tile : busyTiles)
        ASSERT_TRUE(pictures.tile(busy, 1, tile));
    for (const auto tile : slantedTiles)
        ASSERT_TRUE(pictures.tile(slanted, 1, tile));
    ASSERT_TRUE(pictures.image(large, 1));
    ASSERT_TRUE(pictures.image(small, 1));
    EXPECT_EQ(pictures.lastPrepared().items, 1) << "the small picture alone";
    const FrameImage oneByOne = drawFrame();

    ASSERT_EQ(together.pixels.size(), oneByOne.pixels.size());
    int differing = 0;
    for (int y = 0; y < together.height; ++y) {
        for (int x = 0; x < together.width; ++x) {
            if (!testing::nearColour(together.at(x, y), oneByOne.at(x, y), 1.0f / 255) && differing++ == 0)
                ADD_FAILURE() << "first at (" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(faults.empty());
}

TEST_F(SharedStrips, TheStripsOfOneTileAreSharedAmongThreads)
{
    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP() << "one processor";
    // A tile of 512 rows and a row of its neighbour's padding: 5 strips, each an item of its own.
    ASSERT_TRUE(renderer->pictures().tile(busy, 1, {1, 0}));
    const PreparedWork work = renderer->pictures().lastPrepared();
    EXPECT_EQ(work.rasters, 1);
    EXPECT_EQ(work.items, 5);
    EXPECT_EQ(work.threads, threadsFor(5));
    EXPECT_GT(work.threads, 1u);
}

} // namespace
} // namespace zorvak
