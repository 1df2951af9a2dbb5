#include "offscreen_fixture.h"

#include <string>

namespace zorvak {
namespace {

const Color kBlue = Color::hex("#4C9BE8");

/// Within one level of 255 in each channel.
constexpr float kLevels = 1.5f / 255;

class PlainFills : public testing::OffscreenTest {
protected:
    void SetUp() override
    {
        OffscreenTest::SetUp();
        square = addSquare("红块", "#FF0000");
    }

    void drawSquare(glm::vec2 centre)
    {
        renderer->draw(SpriteDraw{.picture = square, .transform = Affine2::translation(centre), .size = {60, 60}});
    }

    void drawFill(glm::vec2 centre, Color color)
    {
        renderer->draw(RectDraw{.transform = Affine2::translation(centre), .rect = {-30, -30, 60, 60}, .color = color});
    }

    PictureId square;
};

// Plain fills between pictures of one atlas page (panels' backings, bars, veils) used to break the batch at each
// one; drawn from the page's white texel they go out with the pictures, in their own colours.
TEST_F(PlainFills, GoOutInTheBatchOfThePicturesAroundThemInTheirOwnColours)
{
    struct Case {
        std::string what;
        std::string sequence; // P a picture, F an opaque gold fill, H a half-transparent blue fill over a picture
        int batches;
    };
    const Case cases[] = {
        {"fills between pictures", "PFPFPFP", 1},
        {"fills before the first picture", "FFPP", 1},
        {"a fill over a picture, half transparent", "PH", 1},
        {"fills with no picture in the frame", "FF", 1},
    };
    for (const auto& c : cases) {
        renderer->beginFrame(kBackground);
        std::vector<std::pair<glm::vec2, Color>> expected;
        float x = 40;
        for (const char kind : c.sequence) {
            const glm::vec2 at{x, 300};
            if (kind == 'P') {
                drawSquare(at);
                expected.emplace_back(at, kRed);
            } else if (kind == 'F') {
                drawFill(at, kGold);
                expected.emplace_back(at, kGold);
            } else {
                drawSquare(at);
                drawFill(at, kBlue.withAlpha(0.5f));
                expected.emplace_back(at,
                                      Color{(kRed.r + kBlue.r) / 2, (kRed.g + kBlue.g) / 2, (kRed.b + kBlue.b) / 2, 1});
            }
            x += 45;
        }
        renderer->endFrame();
        EXPECT_EQ(renderer->stats().batches, c.batches) << c.what;
        const auto frame = window->capture();
        for (const auto& [at, colour] : expected) {
            // Left of the middle: the next square overlaps this one's right edge.
            const Color seen = pixelAt(frame, at - glm::vec2{12, 0});
            EXPECT_TRUE(testing::nearColour(seen, colour, kLevels))
                << c.what << " at " << at.x << ": " << seen.r * 255 << ", " << seen.g * 255 << ", " << seen.b * 255;
        }
    }
}

} // namespace
} // namespace zorvak
