/*
 * Draws small known pictures, rectangles and text into an off-screen frame, then checks the pixels
 * read back or the renderer's counters and faults. The fixture writes its pictures to disk, looks
 * them up and leaves a frame open, so a test can draw at once; finish() closes that frame and
 * captures it. A test that needs a further frame must begin it itself. Positions are in design
 * units with y up on a canvas of 750 by 1335, while the window has 375 by 667 pixels, so one pixel
 * covers about two units. Samples therefore lie several units away from an edge, where no blended
 * pixel can upset them.
 */
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "offscreen_fixture.h"

#include <cmath>
#include <limits>

namespace zorvak {
namespace {

constexpr std::string_view kWhiteSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#FFFFFF"/></svg>)";
// With a view box but no width or height, the picture measures 20 by 10 units, red for x from 0 to
// 10 and blue from 10 to 20. Two unlike halves make a wrong flip, turn or source rectangle
// visible.
constexpr std::string_view kHalfRedHalfBlue = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">
<rect width="10" height="10" fill="#FF0000"/><rect x="10" width="10" height="10" fill="#0000FF"/></svg>)";

const Color kBlue = Color::hex("#0000FF");

// The default tolerance of 0.02 is about five levels of 255. Alpha is not compared.
bool near(const Color& a, const Color& b, float tolerance = 0.02f)
{
    return testing::nearColour(a, b, tolerance);
}

// Writes the channels it found, from 0 to 1, to the listener, so that a failed expectation tells
// the colour seen and not only the one wanted.
MATCHER_P(LooksLike, expected, "")
{
    *result_listener << "is " << arg.r << ", " << arg.g << ", " << arg.b;
    return near(arg, expected);
}

class Frame : public testing::OffscreenTest {
protected:
    void SetUp() override
    {
        OffscreenTest::SetUp();
        writePicture("0UI/白块.svg", kWhiteSquare);
        writePicture("0UI/#红蓝@2x.svg", kHalfRedHalfBlue);
        square = renderer->pictures().find("0UI/白块");
        redBlue = renderer->pictures().find("0UI/#红蓝@2x");
        // A fatal failure here leaves SetUp before the frame begins, and GoogleTest then skips the
        // test body, so no test draws with an empty id by mistake.
        ASSERT_TRUE(square && redBlue);
        renderer->beginFrame(kBackground);
    }

    // The frame has to end before the capture, since drawings shown for the first time are
    // rasterised only at its end.
    FrameImage finish()
    {
        renderer->endFrame();
        return window->capture();
    }

    // The picture is white, so multiplying it by the tint gives the tint itself, and one picture
    // can stand for a square of whatever colour a test needs. It reaches 50 units from its centre
    // each way.
    SpriteDraw squareAt(glm::vec2 centre, Color tint, DrawOrder order = {})
    {
        return {.picture = square,
                .transform = Affine2::translation(centre),
                .size = {100, 100},
                .tint = tint,
                .order = order};
    }

    PictureId square;
    PictureId redBlue;
};

TEST_F(Frame, DrawsAPictureTintedWhereItIsPlaced)
{
    renderer->draw(squareAt({200, 300}, Color::hex("#F5B83D")));
    const auto frame = finish();
    EXPECT_THAT(pixelAt(frame, {200, 300}), LooksLike(Color::hex("#F5B83D")));
    // 40 units from the centre is still inside the half side of 50; the two background samples
    // below lie 60 units out.
    EXPECT_THAT(pixelAt(frame, {240, 340}), LooksLike(Color::hex("#F5B83D")));
    EXPECT_THAT(pixelAt(frame, {260, 300}), LooksLike(kBackground));
    EXPECT_THAT(pixelAt(frame, {200, 360}), LooksLike(kBackground));
}

TEST_F(Frame, PivotRotationAndFlipPlaceThePicture)
{
    // Pivot at the lower-left corner, turned a quarter anticlockwise: the picture covers x -50..0, y 0..100 from
    // (400, 400); flipped, its red half lands on the other side.
    const auto draw = [&](bool flip) {
        renderer->draw(SpriteDraw{.picture = redBlue,
                                  .transform = Affine2::fromParts({400, 400}, std::numbers::pi_v<float> / 2, {1, 1}),
                                  .size = {100, 50},
                                  .pivot = {0, 0},
                                  .flipX = flip});
    };
    draw(false);
    auto frame = finish();
    // The quarter turn takes the picture's x axis to the canvas's y axis, so the red half covers y
    // 400 to 450 and the blue half 450 to 500.
    EXPECT_THAT(pixelAt(frame, {375, 420}), LooksLike(kRed));
    EXPECT_THAT(pixelAt(frame, {375, 480}), LooksLike(kBlue));
    EXPECT_THAT(pixelAt(frame, {420, 450}), LooksLike(kBackground));

    renderer->beginFrame(kBackground);
    draw(true);
    frame = finish();
    // The flip mirrors about the pivot, not within the picture's own rectangle: it now covers y
    // 300 to 400, with red next to the pivot from 350 up to 400.
    EXPECT_THAT(pixelAt(frame, {375, 380}), LooksLike(kRed));
    EXPECT_THAT(pixelAt(frame, {375, 320}), LooksLike(kBlue));
}

TEST_F(Frame, SourceRectangleShowsPartOfThePicture)
{
    // The source is given in the picture's own units: x 10 to 20 is its blue half, stretched over
    // 250 to 350 on the canvas. Sampling near both sides catches red leaking in at the left.
    renderer->draw(SpriteDraw{.picture = redBlue,
                              .transform = Affine2::translation({300, 300}),
                              .size = {100, 100},
                              .source = Rect{10, 0, 10, 10}});
    const auto frame = finish();
    EXPECT_THAT(pixelAt(frame, {260, 300}), LooksLike(kBlue));
    EXPECT_THAT(pixelAt(frame, {340, 300}), LooksLike(kBlue));
}

TEST_F(Frame, SortsBySpaceThenLayerThenOrderThenSubmission)
{
    struct Case {
        DrawOrder first;
        DrawOrder second;
        bool firstOnTop;
    };
    // Where the first draw is expected on top, submission order alone would put it underneath, so
    // the key under test must decide. The third case ties on every key, and the later draw wins.
    // The last shows that space outranks even a layer of 100 against -100.
    const Case cases[] = {
        {{.layer = 1}, {.layer = 0}, true},
        {{.layer = 0, .order = 5}, {.layer = 0, .order = -5}, true},
        {{.layer = 0, .order = 0}, {.layer = 0, .order = 0}, false},
        {{.space = DrawSpace::Screen, .layer = -100}, {.space = DrawSpace::World, .layer = 100}, true},
    };
    for (const auto& c : cases) {
        renderer->beginFrame(kBackground);
        // The camera shows the canvas one world unit per design unit, centred on the canvas.
        renderer->setCamera({.center = {375, 667.5f}, .size = 667.5f});
        renderer->draw(squareAt({300, 300}, kRed, c.first));
        renderer->draw(squareAt({300, 300}, kBlue, c.second));
        const auto frame = finish();
        EXPECT_THAT(pixelAt(frame, {300, 300}), LooksLike(c.firstOnTop ? kRed : kBlue))
            << c.first.layer << "/" << c.first.order << " against " << c.second.layer << "/" << c.second.order;
    }
}

TEST_F(Frame, WorldDrawingGoesThroughTheCamera)
{
    // The camera's size is half the height it shows: 1335 / (2 × 5) gives the 133.5 units below.
    // The square of 0.5 is then 66.75 units wide, so a sample 80 units to the side is clear of it.
    renderer->setCamera({.center = {10, 0}, .size = 5});
    // 133.5 design units to the world unit; (11, 2) lands at (375 + 133.5, 667.5 + 267).
    renderer->draw(SpriteDraw{.picture = square,
                              .transform = Affine2::translation({11, 2}),
                              .size = {0.5f, 0.5f},
                              .tint = kRed,
                              .order = {.space = DrawSpace::World}});
    const auto frame = finish();
    EXPECT_THAT(pixelAt(frame, {508.5f, 934.5f}), LooksLike(kRed));
    EXPECT_THAT(pixelAt(frame, {508.5f + 80, 934.5f}), LooksLike(kBackground));
}

TEST_F(Frame, PlacementsOutOfRangeDrawNothing)
{
    const float infinity = std::numeric_limits<float>::infinity();
    const float nothing = std::numeric_limits<float>::quiet_NaN();
    renderer->draw(squareAt({nothing, 300}, kRed));
    renderer->draw(SpriteDraw{.picture = square, .transform = Affine2::scaling({infinity, 1}), .tint = kRed});
    renderer->draw(
        RectDraw{.transform = Affine2::translation({0, infinity}), .rect = {0, 0, 750, 1335}, .color = kRed});
    // The triangle count is checked instead of pixels, because geometry from NaN or infinity could
    // land away from whatever point was sampled.
    finish();
    EXPECT_EQ(renderer->stats().triangles, 0);
}

TEST_F(Frame, ClipRectangleCutsWhatRunsOutOfIt)
{
    // The bar runs from x 100 to 500 and the clip ends at 300, so 350 is inside the bar but
    // outside the clip.
    renderer->draw(RectDraw{.rect = {100, 100, 400, 100}, .color = kRed, .clip = Rect{0, 0, 300, 1335}});
    const auto frame = finish();
    EXPECT_THAT(pixelAt(frame, {250, 150}), LooksLike(kRed));
    EXPECT_THAT(pixelAt(frame, {350, 150}), LooksLike(kBackground));
}

// An empty clip must hide the draw and not be taken for having no clip. The counters show that
// nothing was sent at all, which a background pixel alone could not prove.
TEST_F(Frame, WhatIsClippedAwayIsNotDrawnAnywhere)
{
    // A list row scrolled out of its list, and a list of no height.
    renderer->draw(RectDraw{.rect = {100, 100, 400, 100}, .color = kRed, .clip = Rect{0, 2000, 750, 100}});
    renderer->draw(SpriteDraw{.picture = square,
                              .transform = Affine2::translation({300, 150}),
                              .size = {100, 100},
                              .tint = kRed,
                              .clip = Rect{0, 0, 750, 0}});
    const auto frame = finish();
    EXPECT_THAT(pixelAt(frame, {300, 150}), LooksLike(kBackground));
    EXPECT_EQ(renderer->stats().triangles, 0);
    EXPECT_EQ(renderer->stats().batches, 0);
}

TEST_F(Frame, FilledBarShowsOnlyItsAmount)
{
    // With the pivot on the left edge the full bar would run from x 100 to 500; a quarter of its
    // 400 units ends at 200, between the two samples.
    renderer->draw(SpriteDraw{.picture = square,
                              .transform = Affine2::translation({100, 600}),
                              .size = {400, 40},
                              .pivot = {0, 0.5f},
                              .tint = kRed,
                              .fill = Fill{.amount = 0.25f}});
    const auto frame = finish();
    EXPECT_THAT(pixelAt(frame, {180, 600}), LooksLike(kRed));
    EXPECT_THAT(pixelAt(frame, {220, 600}), LooksLike(kBackground));
}

TEST_F(Frame, SpritesOfOnePictureGoOutInOneBatch)
{
    // The layers cycle 0, 1, 2 through the submissions, so sorting reorders the draws; sharing one
    // picture, they must still leave as a single batch.
    for (int i = 0; i < 200; ++i)
        renderer->draw(squareAt({static_cast<float>(i * 3), 500}, palette::kWhite, {.layer = i % 3}));
    finish();
    EXPECT_EQ(renderer->stats().draws, 200);
    EXPECT_EQ(renderer->stats().batches, 1);
}

// A drawing shown this large is rasterised in bands on several threads; each band must show its own rows of it.
TEST_F(Frame, LargeDrawingShowsEveryStripeAcrossItsBands)
{
    // 1200 units are about 600 pixels, six times the drawing's own width of 100, so it has to be
    // rasterised well above its natural size.
    writePicture("big.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 8 8">
<rect width="8" height="2" fill="#FF0000"/><rect y="2" width="8" height="2" fill="#0000FF"/>
<rect y="4" width="8" height="2" fill="#F5B83D"/><rect y="6" width="8" height="2" fill="#FFFFFF"/></svg>)");
    const PictureId big = renderer->pictures().find("big");
    renderer->draw(SpriteDraw{.picture = big, .transform = Affine2::translation({375, 667}), .size = {1200, 1200}});
    const auto frame = finish();
    // Stripes of 300 design pixels from the top (y 1267 down to 67); sample each near its edges and in its middle.
    const Color stripes[] = {kRed, kBlue, Color::hex("#F5B83D"), palette::kWhite};
    // The drawing's rows run downwards while y runs up, hence the subtraction: stripe 1, 10 units
    // in, is sampled at 1267 - 300 - 10 = 957.
    for (int stripe = 0; stripe < 4; ++stripe)
        for (const float into : {10.0f, 150.0f, 290.0f})
            EXPECT_THAT(pixelAt(frame, {375, 1267 - stripe * 300.0f - into}), LooksLike(stripes[stripe]))
                << "stripe " << stripe << ", " << into << " pixels in";
}

TEST_F(Frame, UnchangedFrameSendsNothingWhenAsked)
{
    const auto frameWith = [this](Color tint) {
        renderer->beginFrame(kBackground);
        renderer->draw(squareAt({200, 300}, tint));
        renderer->endFrame();
        return renderer->frameDrawn();
    };
    // Closes the frame that SetUp left open, since frameWith begins its own.
    finish();
    EXPECT_TRUE(frameWith(kRed)) << "frames are always drawn unless asked";
    EXPECT_TRUE(frameWith(kRed));
    renderer->skipUnchangedFrames(true);
    EXPECT_TRUE(frameWith(kRed)) << "the first frame after asking is drawn";
    EXPECT_FALSE(frameWith(kRed));
    EXPECT_TRUE(frameWith(kBlue));
    EXPECT_FALSE(frameWith(kBlue));
    // The picture asked for next equals the last one drawn, so only this call can make that frame
    // go out.
    renderer->redrawNextFrame();
    EXPECT_TRUE(frameWith(kBlue)) << "a lost window is drawn again";
    EXPECT_THAT(pixelAt(window->capture(), {200, 300}), LooksLike(kBlue));
}

TEST_F(Frame, MissingPictureIsAFaultOnceAndDrawsNothing)
{
    const auto missing = renderer->pictures().find("0UI/没有这张");
    EXPECT_FALSE(missing);
    // The second lookup fails as well but must not report again, or a picture looked up every
    // frame would flood the fault handler.
    EXPECT_FALSE(renderer->pictures().find("0UI/没有这张"));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("0UI/没有这张"), std::string::npos);
    renderer->draw(SpriteDraw{.picture = missing, .transform = Affine2::translation({300, 300}), .size = {100, 100}});
    const auto frame = finish();
    EXPECT_THAT(pixelAt(frame, {300, 300}), LooksLike(kBackground));
}

TEST_F(Frame, UnreadablePicturesAreFaults)
{
    // The three stand for a malformed drawing, an empty file and a PNG without PNG data; each must
    // give an empty id and one fault.
    writePicture("0UI/坏的.svg", "<svg this is not a drawing");
    writePicture("0UI/空的.svg", "");
    writePicture("0UI/假的.png", "not a png at all");
    for (const char* path : {"0UI/坏的", "0UI/空的", "0UI/假的"})
        EXPECT_FALSE(renderer->pictures().find(path)) << path;
    EXPECT_EQ(faults.size(), 3u);
    EXPECT_EQ(renderer->pictures().faultCount(), 3);
}

TEST_F(Frame, TextIsDrawnInItsColourWithOutlineAndColourEmoji)
{
    // A heavy character in red with a black outline, then an emoji that the text colour must not tint.
    const auto layout = layoutText("国😀", {.size = 120, .color = kRed, .bold = true}, {0, 0}, renderer->fonts());
    renderer->draw(TextDraw{.layout = layout,
                            .transform = Affine2::translation({100, 600}),
                            .outline = TextOutline{.width = 8, .color = Color::hex("#000000")}});
    const auto frame = finish();
    // Counts samples by colour, two units apart, which is about one per pixel. Smoothed edges
    // match neither red nor black and fall under the third count, as do the emoji's own colours.
    const auto box = [&](glm::vec2 low, glm::vec2 high) {
        int red = 0, black = 0, other = 0;
        for (float y = low.y; y < high.y; y += 2) {
            for (float x = low.x; x < high.x; x += 2) {
                const auto colour = pixelAt(frame, {x, y});
                if (near(colour, kRed, 0.1f))
                    ++red;
                else if (near(colour, Color::hex("#000000"), 0.1f))
                    ++black;
                else if (!near(colour, kBackground, 0.1f))
                    ++other;
            }
        }
        return std::array{red, black, other};
    };
    // The first glyph's advance marks where the character's cell ends and the emoji's begins.
    const float first = layout.glyphs[0].advance;
    const auto [red, black, blended] = box({100, 600 - 40}, {100 + first, 600 + 140});
    EXPECT_GT(red, 300);
    EXPECT_GT(black, 150);
    const auto emoji = box({100 + first, 600 - 40}, {100 + layout.extent.x, 600 + 140});
    EXPECT_EQ(emoji[0], 0);
    EXPECT_GT(emoji[2], 300) << "the emoji should be drawn in its own colours";
    const auto outside = box({100, 600 + 180}, {500, 600 + 260});
    EXPECT_EQ(outside[0] + outside[1] + outside[2], 0);
}

// A raster below the shown size would be stretched and look soft, while one far above it wastes
// pixels. The factor 0.9999 allows for float rounding.
TEST(PictureRaster, StepsStayAtOrAboveTheShownSizeAndCloseToIt)
{
    for (const float shown : {0.05f, 0.3f, 0.5f, 0.99f, 1.0f, 1.01f, 1.5f, 2.0f, 3.7f}) {
        EXPECT_GE(Pictures::rasterScale(shown), shown * 0.9999f) << shown;
        EXPECT_LT(Pictures::rasterScale(shown), shown * 1.19f) << shown;
    }
    EXPECT_EQ(Pictures::rasterScale(1.02f), Pictures::rasterScale(1.1f)) << "a small zoom draws nothing again";
}

TEST_F(Frame, SavedFrameIsAPngThatReadsBackAsAPicture)
{
    renderer->draw(squareAt({200, 300}, kRed));
    finish();
    // The folder lies under the pictures root so that find() can read the shot back, and TearDown
    // removes it with the rest.
    std::filesystem::create_directories(picturesRoot / "shots");
    ASSERT_TRUE(window->savePng(picturesRoot / "shots" / "frame.png"));
    const auto shot = renderer->pictures().find("shots/frame");
    ASSERT_TRUE(shot);
    // The size is the window's in pixels, not the canvas's in design units. The extra parentheses
    // keep the macro from splitting its argument at the comma.
    EXPECT_EQ(renderer->pictures().naturalSize(shot), (glm::vec2{375, 667}));
}

} // namespace
} // namespace zorvak
