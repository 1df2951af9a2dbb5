#include "offscreen_fixture.h"

#include <string>

namespace zorvak {
namespace {

const Color kBlue = Color::hex("#0000FF");

/// Within two levels of 255 in each channel.
constexpr float kLevels = 2.0f / 255;

// The drawings a frame shows for the first time are rasterised together at the end of the frame; the sprites that
// waited for them must still land where and in the order they were given, under the camera of their time.
class FirstFrame : public testing::OffscreenTest {
protected:
    void SetUp() override
    {
        OffscreenTest::SetUp();
        red = addSquare("红", "#FF0000");
        blue = addSquare("蓝", "#0000FF");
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
        EXPECT_TRUE(testing::nearColour(seen, c.colour, kLevels))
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
    EXPECT_TRUE(testing::nearColour(pixelAt(frame, middle), kRed, kLevels));
    EXPECT_FALSE(testing::nearColour(pixelAt(frame, middle), kBlue, kLevels));
}

} // namespace
} // namespace zorvak
