#include "offscreen_fixture.h"

#include <cmath>
#include <string>

namespace zorvak {
namespace {

std::string squareOf(const char* colour)
{
    return std::string(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill=")") +
           colour + R"("/></svg>)";
}

const Color kBackground = Color::hex("#4A3426");
const Color kRed = Color::hex("#FF0000");
const Color kBlue = Color::hex("#0000FF");
const Color kGold = Color::hex("#F5B83D");

bool near(const Color& a, const Color& b)
{
    constexpr float kLevel = 2.0f / 255;
    return std::abs(a.r - b.r) <= kLevel && std::abs(a.g - b.g) <= kLevel && std::abs(a.b - b.b) <= kLevel;
}

// The drawings a frame shows for the first time are rasterised together at the end of the frame; the sprites that
// waited for them must still land where and in the order they were given, under the camera of their time.
class FirstFrame : public testing::OffscreenTest {
protected:
    void SetUp() override
    {
        OffscreenTest::SetUp();
        writePicture("0UI/红.svg", squareOf("#FF0000"));
        writePicture("0UI/蓝.svg", squareOf("#0000FF"));
        red = renderer->pictures().find("0UI/红");
        blue = renderer->pictures().find("0UI/蓝");
        ASSERT_TRUE(red && blue);
    }

    SpriteDraw at(PictureId picture, glm::vec2 centre, DrawOrder order = {})
    {
        return {.picture = picture, .transform = Affine2::translation(centre), .size = {80, 80}, .order = order};
    }

    PictureId red;
    PictureId blue;
};

TEST_F(FirstFrame, NewDrawingsKeepTheirPlaceAmongTheOtherDraws)
{
    renderer->beginFrame(kBackground);
    // All of one order: what was given later covers what was given earlier.
    renderer->draw(
        RectDraw{.transform = Affine2::translation({100, 300}), .rect = {-60, -60, 120, 120}, .color = kGold});
    renderer->draw(at(red, {100, 300}));
    renderer->draw(RectDraw{.transform = Affine2::translation({100, 300}), .rect = {-10, -10, 20, 20}, .color = kGold});
    renderer->draw(at(blue, {165, 300}));
    // A lower layer given last still goes under.
    renderer->draw(at(blue, {250, 300}, {.layer = 1}));
    renderer->draw(at(red, {250, 300}, {.layer = 0}));
    renderer->endFrame();
    const auto frame = window->capture();
    struct Case {
        glm::vec2 point;
        Color colour;
    };
    const Case cases[] = {
        {{100, 300}, kGold}, {{75, 300}, kRed},   {{120, 330}, kRed},
        {{100, 250}, kGold}, {{170, 300}, kBlue}, {{250, 300}, kBlue},
    };
    for (const auto& c : cases) {
        const Color seen = pixelAt(frame, c.point);
        EXPECT_TRUE(near(seen, c.colour))
            << c.point.x << "," << c.point.y << ": " << seen.r * 255 << ", " << seen.g * 255 << ", " << seen.b * 255;
    }
    EXPECT_TRUE(faults.empty());
}

TEST_F(FirstFrame, ANewDrawingGoesThroughTheCameraOfItsTime)
{
    renderer->beginFrame(kBackground);
    const DrawOrder world{.space = DrawSpace::World};
    renderer->setCamera({.center = {0, 0}, .size = 6});
    renderer->draw(SpriteDraw{.picture = red, .size = {1, 1}, .order = world});
    // The camera moves on before the frame ends: the red square stays where the first camera put it.
    renderer->setCamera({.center = {3, 0}, .size = 6});
    renderer->draw(
        SpriteDraw{.picture = blue, .transform = Affine2::translation({3, 2}), .size = {1, 1}, .order = world});
    renderer->endFrame();
    const auto frame = window->capture();
    const glm::vec2 middle = window->viewport().design / 2.0f;
    EXPECT_TRUE(near(pixelAt(frame, middle), kRed));
    EXPECT_FALSE(near(pixelAt(frame, middle), kBlue));
}

} // namespace
} // namespace zorvak
