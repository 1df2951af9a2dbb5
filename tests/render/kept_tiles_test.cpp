#include "offscreen_fixture.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace zorvak {
namespace {

/// The rasters a start keeps in its data folder, and what a later start draws from them.
class KeptTiles : public testing::OffscreenTest {
protected:
    void SetUp() override
    {
        OffscreenTest::SetUp();
        // One pixel to the design unit, as in the tiles' own tests.
        renderer.reset();
        window = std::make_unique<Window>(WindowOptions{.offscreenSize = glm::ivec2{750, 1335}});
        writePicture("maps/flat.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1600" height="1000">
<rect width="1600" height="1000" fill="#F5B83D"/></svg>)");
        start();
    }

    /// A start of the game over the same pictures and data folder.
    void start()
    {
        renderer.reset();
        renderer = std::make_unique<Renderer>(*window, picturesRoot);
        renderer->pictures().setFaultHandler([this](std::string_view message) { faults.emplace_back(message); });
        renderer->pictures().keepRastersIn(keptFolder());
        flat = renderer->pictures().find("maps/flat");
        ASSERT_TRUE(flat);
    }

    std::vector<std::filesystem::path> entries() const
    {
        std::vector<std::filesystem::path> found;
        std::error_code error;
        for (const auto& file : std::filesystem::directory_iterator(keptFolder(), error))
            found.push_back(file.path());
        return found;
    }

    std::filesystem::path keptFolder() const { return picturesRoot / "kept"; }

    PictureId flat;
};

TEST_F(KeptTiles, AnEdgeTileOfFewPixelsIsReadBackOnALaterStart)
{
    // The drawing's lower-right tile: 64 × 488 pixels, 65 × 489 with its neighbours' edges, far below the size from
    // which a whole picture is kept; cutting it out still means parsing the whole drawing.
    constexpr int kWidth = 65, kHeight = 489;
    ASSERT_TRUE(renderer->pictures().tile(flat, 1, {3, 1}));
    const auto kept = entries();
    ASSERT_EQ(kept.size(), 1u) << "the tile is not kept";
    // Its pixels, the entry's last bytes, turned red: a later start that draws red took them from the disk.
    {
        std::fstream entry(kept[0], std::ios::binary | std::ios::in | std::ios::out);
        entry.seekp(-static_cast<std::streamoff>(kWidth * kHeight * 4), std::ios::end);
        const std::vector<std::uint32_t> red(kWidth * kHeight, 0xFF0000FFu);
        entry.write(reinterpret_cast<const char*>(red.data()), static_cast<std::streamsize>(red.size() * 4));
        ASSERT_TRUE(entry);
    }
    start();
    // The drawing's upper-right corner at (700, 1200), y up: the tile's column runs from x = 636 to 700 of the
    // window, its row from y = 647 down to 1135.
    renderer->beginFrame(kBackground);
    renderer->draw(SpriteDraw{
        .picture = flat, .transform = Affine2::translation({700, 1200}), .size = {1600, 1000}, .pivot = {1, 1}});
    renderer->endFrame();
    const auto frame = window->capture();
    EXPECT_TRUE(testing::nearColour(frame.at(668, 900), kRed, 0.02f));
    EXPECT_TRUE(testing::nearColour(frame.at(400, 900), kGold, 0.02f));
    EXPECT_TRUE(faults.empty());
}

} // namespace
} // namespace zorvak
