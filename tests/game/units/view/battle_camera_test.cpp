/*
 * Checks the battle camera's panning, zooming and scripted moves against the rectangle that keeps
 * its view over the background. Most tests build a controller with cameraOver, feed wheel, pinch
 * or pointer input to the event system, and step the world so the controller handles it. They then
 * read the camera's size and position. The fight flag is global and gates player input, so it is
 * set before the controller first runs.
 */
#include "battlefield_fixture.h"
#include "game/units/view/sprite_scene_dragger.h"

namespace zorvak::testing {
namespace {

/// Landscape: the camera shows 16/9 as much across as up and down.
constexpr float kAspect = 1920.0f / 1080.0f;

class BattleCameraTest : public BattlefieldFixture {
protected:
    /// A camera controller over a background of the size, centred at the point; the fight runs unless told.
    SpriteSceneDragger& cameraOver(glm::vec2 size, glm::vec2 centre = {0, 0}, bool fightStarted = true)
    {
        GameObject& background = world().createObject("background");
        background.transform().setPosition({centre.x, centre.y, 0});
        background.add<SpriteRenderer>().size = size;
        auto& controller = cameraObject->add<SpriteSceneDragger>();
        controller.Background = background;
        Constant::isFightStart = fightStarted;
        // One step lets the controller start with its background and the fight flag in place
        // before a test uses it.
        world().step();
        return controller;
    }

    glm::vec2 cameraAt() const { return at(*cameraObject); }

    // Counts fixed frames, rounded to the nearest, whatever the time scale is. At scale 2, half a
    // second here is one second of game time.
    void stepSeconds(float seconds)
    {
        const int frames = static_cast<int>(seconds / GameTime::kStep + 0.5f);
        for (int i = 0; i < frames; ++i)
            world().step();
    }
};

TEST_F(BattleCameraTest, ThePanRectangleKeepsTheViewOverTheBackground)
{
    SpriteSceneDragger& controller = cameraOver({40, 30}, {2, 1});
    // Size 5 sees 2·a·5 by 10 units.
    EXPECT_NEAR(controller.minX(), 2 - (40 - 10 * kAspect) / 2, 1e-4f);
    EXPECT_NEAR(controller.maxX(), 2 + (40 - 10 * kAspect) / 2, 1e-4f);
    EXPECT_NEAR(controller.minY(), 1 - 10, 1e-4f);
    EXPECT_NEAR(controller.maxY(), 1 + 10, 1e-4f);
}

// A background 12 wide is narrower than the 17.78 in view, so both x limits collapse to the centre
// at 3. At 40 high it still leaves 15 either way in y, and the drag of 4 down moves the camera 4
// up.
TEST_F(BattleCameraTest, ABackgroundSmallerThanTheViewPinsTheCameraToItsCentre)
{
    SpriteSceneDragger& controller = cameraOver({12, 40}, {3, 0});
    EXPECT_FLOAT_EQ(controller.minX(), 3);
    EXPECT_FLOAT_EQ(controller.maxX(), 3);
    dragThrough({{0, 0}, {-2, -2}, {-4, -4}});
    EXPECT_FLOAT_EQ(cameraAt().x, 3) << "pinned in x";
    EXPECT_NEAR(cameraAt().y, 4, 1e-3f) << "free in y: the ground under the finger stays under it";
}

TEST_F(BattleCameraTest, OneWheelNotchIsAQuarterOfTheAxisAndZoomIsClamped)
{
    cameraOver({100, 100});
    eventSystem().wheel(screenAt({0, 0}), 1);
    world().step();
    EXPECT_FLOAT_EQ(camera->size, 4.5f) << "-2 × 0.25 per notch away from the player";
    // Four notches the other way add 4 × 0.5, taking 4.5 to 6.5. The turns of 100 notches below
    // ask for a change of 50 and so must hit the limits.
    eventSystem().wheel(screenAt({0, 0}), -4);
    world().step();
    EXPECT_FLOAT_EQ(camera->size, 6.5f);
    eventSystem().wheel(screenAt({0, 0}), 100);
    world().step();
    EXPECT_FLOAT_EQ(camera->size, SpriteSceneDragger::minZoom);
    eventSystem().wheel(screenAt({0, 0}), -100);
    world().step();
    EXPECT_FLOAT_EQ(camera->size, SpriteSceneDragger::maxZoom);
}

TEST_F(BattleCameraTest, PinchChangesTheSizeByThePixelsTheFingersMovedAndTheWheelWins)
{
    cameraOver({100, 100});
    eventSystem().pinch({.center = {960, 540}, .distance = 302, .previousDistance = 300});
    world().step();
    EXPECT_FLOAT_EQ(camera->size, 3) << "spreading by 2 pixels makes the size 2 smaller";
    // Closing by 10 pixels would add 10 to the size. The result of 3.5 is 3 plus half a unit for
    // one notch, so the pinch is dropped, not added, even though it was sent first.
    eventSystem().pinch({.center = {960, 540}, .distance = 200, .previousDistance = 210});
    eventSystem().wheel({960, 540}, -1);
    world().step();
    EXPECT_FLOAT_EQ(camera->size, 3.5f) << "a pinch and a wheel turn in one frame: the wheel";
}

TEST_F(BattleCameraTest, BeforeTheFightTheCameraIgnoresThePlayer)
{
    cameraOver({100, 100}, {0, 0}, false);
    eventSystem().wheel(screenAt({0, 0}), 2);
    dragThrough({{0, 0}, {-3, 0}});
    EXPECT_FLOAT_EQ(camera->size, 5);
    EXPECT_FLOAT_EQ(cameraAt().x, 0);
}

TEST_F(BattleCameraTest, TwoFingersNeverPan)
{
    cameraOver({100, 100});
    // The second pointer is down before the drag starts and is never lifted, so the whole drag
    // happens with two fingers.
    eventSystem().pointerDown(1, screenAt({5, 0}));
    dragThrough({{0, 0}, {-3, 0}});
    EXPECT_FLOAT_EQ(cameraAt().x, 0);
}

TEST_F(BattleCameraTest, ZoomingOutPullsTheCameraBackInsideTheNewRectangle)
{
    cameraOver({40, 30});
    dragThrough({{0, 0}, {-8, -6}});
    // At size 9 the view is 32 by 18, which leaves 4 either way in x and 6 in y. Being beyond 7
    // first proves that the zoom is what pulls the camera back.
    ASSERT_GT(cameraAt().x, 7);
    eventSystem().wheel({960, 540}, -8);
    world().step();
    EXPECT_FLOAT_EQ(camera->size, 9);
    EXPECT_NEAR(cameraAt().x, (40 - 18 * kAspect) / 2, 1e-4f) << "at the new edge";
    EXPECT_NEAR(cameraAt().y, (30 - 18) / 2.0f, 1e-4f);
}

TEST_F(BattleCameraTest, TheSmoothMoveRunsOnGameTime)
{
    SpriteSceneDragger& controller = cameraOver({60, 40});
    world().setTimeScale(2);
    // At size 15 the view is 53.33 wide, so x may reach 3.33 either way over this background and
    // the target of -3 is not clamped.
    controller.ZoomToCombatSize(15, -3, 2);
    stepSeconds(0.5f);
    EXPECT_GT(camera->size, 5);
    EXPECT_LT(camera->size, 15);
    stepSeconds(0.4f);
    EXPECT_LT(camera->size, 15);
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(camera->size, 15) << "2 s of game time at speed 2 is about 1 s";
    EXPECT_FLOAT_EQ(cameraAt().x, -3);
    world().setTimeScale(0);
    controller.ZoomToCombatSize(10, 0, 1.5f);
    world().step();
    const float held = camera->size;
    // Equal sizes alone could mean the move had already finished, so the last check also makes
    // sure the size is still near 15 and not at 10.
    stepSeconds(1);
    EXPECT_FLOAT_EQ(camera->size, held) << "paused, it stands still";
    EXPECT_GT(held, 14.9f);
}

TEST_F(BattleCameraTest, AHeightShiftJumpsWithinTheRectangleHoldsAndEasesBack)
{
    SpriteSceneDragger& controller = cameraOver({30, 20});
    // The limit is (20 - 10) / 2 = 5, so a shift of 50 stops there, before any step is run. The
    // checks then fall at 0.9 s in the hold, 1.5 s on the way back and 2.1 s after the end.
    controller.ShiftCameraYThenReturn(50, 1, 1);
    EXPECT_FLOAT_EQ(cameraAt().y, controller.maxY()) << "at once, clamped";
    stepSeconds(0.9f);
    EXPECT_FLOAT_EQ(cameraAt().y, controller.maxY());
    stepSeconds(0.6f);
    EXPECT_GT(cameraAt().y, 0);
    EXPECT_LT(cameraAt().y, controller.maxY());
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(cameraAt().y, 0) << "exactly where it was";
}

TEST_F(BattleCameraTest, WithoutABackgroundTheCameraSwitchesItselfOff)
{
    auto& controller = cameraObject->add<SpriteSceneDragger>();
    // With the fight running, the missing background is what is left to explain the controller
    // being off.
    Constant::isFightStart = true;
    world().step();
    EXPECT_FALSE(controller.enabled());
}

} // namespace
} // namespace zorvak::testing
