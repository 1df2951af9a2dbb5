#include "offscreen_fixture.h"

namespace zorvak {
namespace {

// A strip that fills most of an atlas shelf, so that the next picture lands far into the page.
constexpr std::string_view kWideStrip = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1800" height="64">
<rect width="1800" height="64" fill="#4C9BE8"/></svg>)";
constexpr std::string_view kRedPanel = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
<rect width="64" height="64" fill="#E05A4E"/></svg>)";

const Color kBlue = Color::hex("#4C9BE8");
const Color kDangerRed = Color::hex("#E05A4E");
constexpr glm::vec2 kLandscape{1920, 1080};
constexpr float kBorder = 16;

bool near(const Color& a, const Color& b)
{
    return testing::nearColour(a, b, 0.02f);
}

/// Draws one screen's pictures and then another's in the same window at the landscape design size, as the game
/// does when it changes scene.
class SceneChange : public testing::OffscreenTest {
protected:
    void SetUp() override
    {
        OffscreenTest::SetUp();
        renderer.reset();
        window = std::make_unique<Window>(
            WindowOptions{.orientation = Orientation::Landscape, .offscreenSize = glm::ivec2(kLandscape)});
        renderer = std::make_unique<Renderer>(*window, picturesRoot);
        renderer->pictures().setFaultHandler([this](std::string_view message) { faults.emplace_back(message); });
        writePicture("ui/strip.svg", kWideStrip);
        writePicture("ui/red_panel.svg", kRedPanel);
    }

    void drawFirstScene()
    {
        renderer->beginFrame(kBackground);
        renderer->draw(SpriteDraw{.picture = renderer->pictures().find("ui/strip"),
                                  .transform = Affine2::translation({960, 540}),
                                  .size = {1800, 64}});
        renderer->endFrame();
        window->capture();
    }

    /// The second screen: a panel stretched over the whole canvas, as a dialog's backdrop is.
    FrameImage drawSecondScene()
    {
        renderer->beginFrame(kBackground);
        renderer->draw(SpriteDraw{.picture = renderer->pictures().find("ui/red_panel"),
                                  .transform = Affine2::translation(kLandscape / 2.0f),
                                  .size = kLandscape - glm::vec2{8, 8},
                                  .slice = SliceBorders{kBorder, kBorder, kBorder, kBorder}});
        renderer->endFrame();
        return window->capture();
    }
};

TEST_F(SceneChange, APanelStretchedFromDeepInAnAtlasPageShowsItsOwnPixels)
{
    drawFirstScene();
    const auto frame = drawSecondScene();
    ASSERT_EQ(frame.width, static_cast<int>(kLandscape.x));
    int wrong = 0;
    constexpr int kSamples = 12;
    for (int row = 1; row < kSamples; ++row) {
        for (int column = 1; column < kSamples; ++column) {
            const glm::vec2 at = kLandscape * glm::vec2{column, row} / static_cast<float>(kSamples);
            if (!near(pixelAt(frame, at), kDangerRed))
                ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0) << "the centre shows " << pixelAt(frame, kLandscape / 2.0f).r << ", "
                        << pixelAt(frame, kLandscape / 2.0f).g << ", " << pixelAt(frame, kLandscape / 2.0f).b;
    EXPECT_TRUE(near(pixelAt(frame, {1, 1}), kBackground));
    EXPECT_TRUE(faults.empty());
}

} // namespace
} // namespace zorvak
