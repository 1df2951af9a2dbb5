/*
 * Tests the click guard, one timer shared by every caller of CanClick, by running the world
 * forward in fixed steps. The guard reads game time, so it must be reset in SetUp and stands still
 * while the time scale is zero.
 */
#include "core_fixture.h"
#include "game/core/ui/button_click_util.h"

namespace zorvak {
namespace {

class ButtonClickTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ButtonClickUtil::reset();
    }
    void seconds(float span)
    {
        // The half-step margin absorbs float rounding in the sum, which could otherwise add one
        // step too many.
        for (float passed = 0; passed < span - GameTime::kStep / 2; passed += GameTime::kStep)
            world().step();
    }
};

TEST_F(ButtonClickTest, OneGuardSpacesEveryGuardedClick)
{
    EXPECT_FALSE(ButtonClickUtil::CanClick(0.5f)) << "the first half second after the start";
    seconds(0.5f);
    EXPECT_TRUE(ButtonClickUtil::CanClick(0.5f));
    seconds(0.3f);
    EXPECT_FALSE(ButtonClickUtil::CanClick(0.5f)) << "any other button shares the guard";
    seconds(0.2f);
    EXPECT_TRUE(ButtonClickUtil::CanClick(0.5f));
    world().setTimeScale(0);
    seconds(2);
    EXPECT_FALSE(ButtonClickUtil::CanClick(0.5f)) << "paused game time does not pass";
    world().setTimeScale(1);
}

} // namespace
} // namespace zorvak
