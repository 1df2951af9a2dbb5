#include "offscreen_fixture.h"

#include <numbers>
#include <string>
#include <vector>

namespace zorvak {
namespace {

const Color kBlue = Color::hex("#4C9BE8");

/// Within one level of 255 in each channel.
constexpr float kLevels = 1.5f / 255;

class ClippedDraws : public testing::OffscreenTest {
protected:
    void SetUp() override
    {
        OffscreenTest::SetUp();
        renderer->cutClippedDraws(true); // as on the graphics card
        red = addSquare("红块", "#FF0000");
        blue = addSquare("蓝块", "#4C9BE8");
    }

    void drawSquare(PictureId picture, glm::vec2 centre, float turn = 0, std::optional<Rect> clip = std::nullopt)
    {
        renderer->draw(SpriteDraw{
            .picture = picture, .transform = Affine2::fromParts(centre, turn, {1, 1}), .size = {60, 60}, .clip = clip});
    }

    PictureId red;
    PictureId blue;
};

// A list row under the clip of its list, between pictures of the same atlas page, used to go out in a batch of its
// own, and so split the frame in three; cut to its clip it goes out with them, showing no more than the clip let
// through.
TEST_F(ClippedDraws, GoOutInTheBatchOfTheDrawsAroundThemShowingOnlyWhatTheClipLetsThrough)
{
    struct Case {
        std::string what;
        Rect clip;
        float turn;
        std::vector<std::pair<glm::vec2, Color>> seen;
    };
    // The blue row spans 170 to 230 across; the red square before it 70 to 130, the one after it 220 to 280.
    const Case cases[] = {
        {"half scrolled out", {200, 0, 300, 1000}, 0, {{{185, 300}, kBackground}, {{212, 300}, kBlue}}},
        {"wholly inside", {0, 0, 400, 1000}, 0, {{{175, 300}, kBlue}, {{212, 300}, kBlue}}},
        {"scrolled out of sight", {300, 0, 100, 1000}, 0, {{{175, 300}, kBackground}, {{212, 300}, kBackground}}},
        {"turned, half scrolled out",
         {200, 0, 300, 1000},
         std::numbers::pi_v<float> / 4,
         {{{180, 300}, kBackground}, {{190, 320}, kBackground}, {{210, 320}, kBlue}}},
    };
    for (const auto& c : cases) {
        renderer->beginFrame(kBackground);
        drawSquare(red, {100, 300});
        drawSquare(blue, {200, 300}, c.turn, c.clip);
        drawSquare(red, {250, 300});
        renderer->endFrame();
        EXPECT_EQ(renderer->stats().batches, 1) << c.what;
        const auto frame = window->capture();
        auto seen = c.seen;
        seen.emplace_back(glm::vec2{100, 300}, kRed);
        seen.emplace_back(glm::vec2{226, 300}, kRed); // the square drawn after the row stays over it
        for (const auto& [at, colour] : seen) {
            const Color pixel = pixelAt(frame, at);
            EXPECT_TRUE(testing::nearColour(pixel, colour, kLevels))
                << c.what << " at " << at.x << ", " << at.y << ": " << pixel.r * 255 << ", " << pixel.g * 255 << ", "
                << pixel.b * 255;
        }
    }
}

} // namespace
} // namespace zorvak
