/*
 * Runs the background scroller in a small world and checks where its two pieces and the camera end
 * up. The fixture links the objects and steps once, so that each test begins with a scroller that
 * has measured its piece. The tests then start, loop, stop or time the scrolling and let frames
 * pass between the checks.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"
#include "game/campaign/background_scroller.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

constexpr float kPieceWidth = 20;

class BackgroundScrollerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world().clear();
        world().startEmptyScene("test", Orientation::Portrait);
        // The time scale belongs to the shared world and a test below sets it to 0, so it is set
        // afresh here.
        world().setTimeScale(1);
        GameObject& backdrop = world().createObject("backdrop");
        // Half scale on the parent turns the 40 wide sprite into a piece 20 wide, which tells a
        // measured world width from the raw sprite size.
        backdrop.transform().setLocalScale({0.5f, 1, 1});
        first = &world().createObject("bg1", &backdrop);
        first->add<SpriteRenderer>().size = {2 * kPieceWidth, 10};
        second = &world().createObject("bg2");
        second->transform().setPosition({kPieceWidth, 0, 0});
        camera = &world().createObject("Main Camera");
        camera->transform().setPosition({3, 2, -10});
        scroller = &world().createObject("scroller").add<BackgroundScroller>();
        scroller->bg1 = first;
        scroller->bg2 = second;
        scroller->mainCamera = camera;
        world().step();
    }

    void TearDown() override { world().clear(); }

    static void stepFor(float seconds)
    {
        // Counts 60 steps to the second; the added half rounds to the nearest frame, so 3.2
        // seconds are 192 steps.
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i)
            world().step();
    }

    GameObject* first = nullptr;
    GameObject* second = nullptr;
    GameObject* camera = nullptr;
    BackgroundScroller* scroller = nullptr;
};

TEST_F(BackgroundScrollerTest, PiecesSlideLeftAndLeapfrogOnlyInAnEndlessLoop)
{
    EXPECT_FLOAT_EQ(scroller->bgWidth, kPieceWidth) << "the sprite's width in its parent's scale";
    scroller->StartScrolling();
    stepFor(1);
    EXPECT_NEAR(first->transform().position().x, -5, 1e-3f);
    EXPECT_NEAR(second->transform().position().x, kPieceWidth - 5, 1e-3f);

    // At 5 units a second, 4.2 seconds in all move the piece about 21 units, just past its width
    // of 20.
    stepFor(3.2f);
    EXPECT_LT(first->transform().position().x, -kPieceWidth) << "no loop: the piece slides on";

    scroller->ToggleInfiniteLoop(true);
    world().step();
    EXPECT_NEAR(first->transform().position().x, second->transform().position().x + kPieceWidth, 1e-3f);

    scroller->StopScrolling();
    const float stopped = second->transform().position().x;
    stepFor(1);
    EXPECT_FLOAT_EQ(second->transform().position().x, stopped);
}

TEST_F(BackgroundScrollerTest, ATimedRunMarchesFromTheStartAndStopsUnlessScrollingIsAskedAgain)
{
    scroller->StartScrolling(1);
    EXPECT_EQ(camera->transform().position(), glm::vec3(BackgroundScroller::kMarchCameraX, 2, -10));
    EXPECT_TRUE(scroller->isScrolling);
    // The extra 0.2 seconds carry the run past its stop after 1 second.
    stepFor(1.2f);
    EXPECT_FALSE(scroller->isScrolling);

    scroller->StartScrolling(1);
    scroller->StartScrolling();
    stepFor(2);
    EXPECT_TRUE(scroller->isScrolling) << "an untimed start cancels the pending stop";

    // Steps still run at scale 0 but game time stands still, so the stop after half a second never
    // falls due.
    world().setTimeScale(0);
    scroller->StartScrolling(0.5f);
    stepFor(2);
    EXPECT_TRUE(scroller->isScrolling) << "a paused game does not count towards the stop";
}

} // namespace
} // namespace zorvak
