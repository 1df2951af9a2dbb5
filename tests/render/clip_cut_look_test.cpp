#include "offscreen_fixture.h"

#include <cmath>
#include <numbers>
#include <string>

namespace zorvak {
namespace {

/// A picture of four quarters of different colours: a draw that shows it turned or mirrored the wrong way round
/// shows the wrong colour in some quarter.
constexpr std::string_view kQuarters = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
<rect width="10" height="10" fill="#FF0000"/><rect x="10" width="10" height="10" fill="#0000FF"/>
<rect y="10" width="10" height="10" fill="#F5B83D"/><rect x="10" y="10" width="10" height="10" fill="#00FF00"/></svg>)";

/// Within a few levels of 255 in each channel.
constexpr float kLevels = 4.0f / 255;

class ClipCutLook : public testing::OffscreenTest {
protected:
    void SetUp() override
    {
        OffscreenTest::SetUp();
        writePicture("0UI/四色.svg", kQuarters);
        quarters = renderer->pictures().find("0UI/四色");
        ASSERT_TRUE(quarters);
    }

    FrameImage drawn(float turn, bool flip, std::optional<Rect> clip)
    {
        renderer->beginFrame(kBackground);
        renderer->draw(SpriteDraw{.picture = quarters,
                                  .transform = Affine2::fromParts({200, 300}, turn, {1, 1}),
                                  .size = {120, 120},
                                  .flipX = flip,
                                  .clip = clip});
        renderer->endFrame();
        return window->capture();
    }

    PictureId quarters;
};

// A draw under a clip of its own is cut to the clip. A slit inside one of a quad's triangles comes out as an
// upright rectangle of two triangles, which SDL's software renderer draws as a plain copy: a quarter-turned picture
// then showed unturned in it. Inside the slit the draw must show what the whole draw shows there.
TEST_F(ClipCutLook, ASlitInsideOneTriangleShowsThePictureTurnedAsTheWholeDraw)
{
    renderer->cutClippedDraws(true); // as on the graphics card
    struct Case {
        const char* what;
        float turn;
        bool flip;
    };
    const Case cases[] = {
        {"upright", 0, false},
        {"a quarter turn", std::numbers::pi_v<float> / 2, false},
        {"a quarter turn, mirrored", std::numbers::pi_v<float> / 2, true},
        {"three quarters", 3 * std::numbers::pi_v<float> / 2, false},
    };
    // The sprite spans 140 to 260 both ways, its quarters meeting at (200, 300); the slit lies left of both its
    // diagonals and across the quarters' edge at y = 300.
    const Rect slit{143, 284, 14, 32};
    const glm::vec2 points[] = {{150, 290}, {150, 310}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FrameImage whole = drawn(c.turn, c.flip, std::nullopt);
        const FrameImage cut = drawn(c.turn, c.flip, slit);
        ASSERT_FALSE(testing::nearColour(pixelAt(whole, points[0]), pixelAt(whole, points[1]), kLevels));
        for (const glm::vec2 at : points) {
            const Color shown = pixelAt(cut, at), expected = pixelAt(whole, at);
            EXPECT_TRUE(testing::nearColour(shown, expected, kLevels))
                << "at " << at.x << ", " << at.y << ": " << shown.r * 255 << ", " << shown.g * 255 << ", "
                << shown.b * 255 << " against " << expected.r * 255 << ", " << expected.g * 255 << ", "
                << expected.b * 255;
        }
    }
}

// SDL's software renderer maps each piece of a cut draw to whole texels, which moved a clipped picture by about a
// pixel along the cut: there a clipped draw keeps its clip and shows, inside it, exactly what the whole draw shows.
TEST_F(ClipCutLook, OnTheSoftwareRendererAClippedDrawShowsInsideItsClipWhatTheWholeDrawShows)
{
    const Rect leftPart{130, 230, 75, 140};
    const FrameImage whole = drawn(0, false, std::nullopt);
    const FrameImage clipped = drawn(0, false, leftPart);
    int differing = 0;
    for (float y = leftPart.y + 0.5f; y < leftPart.y + leftPart.height; ++y) {
        for (float x = leftPart.x + 0.5f; x < leftPart.x + leftPart.width; ++x) {
            if (!testing::nearColour(pixelAt(clipped, {x, y}), pixelAt(whole, {x, y}), kLevels))
                ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

} // namespace
} // namespace zorvak
