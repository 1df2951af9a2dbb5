/*
 * Checks the arithmetic that carries points between world, design and pixel space, and the size
 * chosen for a window on a given display. The viewport tests compare scale and offset, then take
 * points through the mapping both ways, while the camera tests go from world units to design
 * units. Design space has its origin at the lower-left corner with y up, which explains most of
 * the expected numbers.
 */
#include "engine/render/camera.h"
#include "engine/render/viewport.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

void expectNear(glm::vec2 actual, glm::vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(Viewport, LetterboxesTheCanvasIntoAnyWindow)
{
    struct Case {
        Orientation orientation;
        glm::vec2 pixels;
        float scale;
        glm::vec2 offset;
    };
    // The smaller of the two ratios wins. For 1920 by 1080 in portrait they are 2.56 and about
    // 0.809, so the canvas is about 606.7 pixels wide and each side bar about 656.6.
    const Case cases[] = {
        {Orientation::Portrait, {750, 1335}, 1, {0, 0}},
        {Orientation::Portrait, {375, 667.5f}, 0.5f, {0, 0}},
        {Orientation::Portrait,
         {1920, 1080},
         1080.0f / 1335,
         {(1920 - 750 * 1080.0f / 1335) / 2, 0}},           // bars left and right
        {Orientation::Landscape, {1920, 1200}, 1, {0, 60}}, // bars above and below
        {Orientation::Landscape, {3840, 2160}, 2, {0, 0}},  // a dense display
    };
    for (const auto& c : cases) {
        const auto viewport = Viewport::letterbox(designSize(c.orientation), c.pixels);
        EXPECT_NEAR(viewport.scale, c.scale, 1e-4f);
        expectNear(viewport.offset, c.offset);
    }
}

TEST(Viewport, MapsDesignSpaceYUpToPixelsYDownAndBack)
{
    const auto viewport = Viewport::letterbox(kLandscapeDesignSize, {1920, 1200});
    // The 120 spare rows are split into 60 above and 60 below, so design y 0 lands on pixel row
    // 1200 - 60 = 1140.
    expectNear(viewport.toPixels({0, 0}), {0, 1140});
    expectNear(viewport.toPixels({1920, 1080}), {1920, 60});
    expectNear(viewport.toDesign(viewport.toPixels({123, 456})), {123, 456});
}

TEST(Viewport, FreeWindowKeepsTheCanvasShapeAndFitsTheDisplay)
{
    struct Case {
        Orientation orientation;
        glm::ivec2 display;
        glm::ivec2 window;
    };
    // When the design size does not fit, the tighter side gets 90 % and the other follows the
    // canvas shape: 1050 * 0.9 = 945, and 945 * 750 / 1335 rounds to 531.
    const Case cases[] = {
        {Orientation::Portrait, {2560, 1600}, {750, 1335}},  // room enough: design size
        {Orientation::Portrait, {1920, 1050}, {531, 945}},   // too tall: 90 % of the height
        {Orientation::Landscape, {1920, 1050}, {1680, 945}}, // turned with the scene
        {Orientation::Landscape, {1280, 1024}, {1152, 648}}, // too wide: 90 % of the width
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitWindowToDisplay(designSize(c.orientation), c.display), c.window);
}

TEST(Affine2, InverseTakesPointsBack)
{
    const auto placement = Affine2::fromParts({30, -4}, 0.7f, {2, -0.5f}) * Affine2::translation({5, 6});
    const glm::vec2 point{12, 34};
    expectNear(placement.inverse().apply(placement.apply(point)), point);
    // A scaling that flattens x cannot be undone; the expected answer is then a default Affine2,
    // not infinite values.
    EXPECT_EQ(Affine2::scaling({0, 1}).inverse(), Affine2{});
}

TEST(Camera, ShowsSizeUnitsAboveAndBelowItsCentre)
{
    // Size is half the visible height, so 5 units span 540 design units and one unit is 108.
    const Camera camera{.center = {10, 2}, .size = 5};
    const auto toDesign = camera.worldToDesign(kLandscapeDesignSize);
    expectNear(toDesign.apply({10, 2}), {960, 540});
    expectNear(toDesign.apply({10, 7}), {960, 1080});
    expectNear(toDesign.apply({10 + 5 * 16.0f / 9, 2}), {1920, 540});
    expectNear(camera.designToWorld(kLandscapeDesignSize, {0, 0}), {10 - 5 * 16.0f / 9, -3});
}

TEST(Camera, AspectOfItsOwnStretchesTheWidth)
{
    // With aspect 1 half the width is also 5 units, so x = 5 reaches the right edge; at the
    // canvas's own aspect it would land on 1500.
    const Camera camera{.size = 5, .aspect = 1};
    const auto toDesign = camera.worldToDesign(kLandscapeDesignSize);
    expectNear(toDesign.apply({5, 0}), {1920, 540});
}

} // namespace
} // namespace zorvak
