#include "content/builder/scene_builder.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "game/core/core_fixture.h"
#include "game/core/widgets/panel_toast.h"

#include <algorithm>

namespace zorvak {
namespace {

constexpr float kMinutes = 2;
constexpr int kFramesPerSecond = 60;

struct Breath {
    int holds = 0;
    float steepestDrop = 0;
};

/// The scenes' toast shown over and over for a while of game time at the given speed: how often it held its peak,
/// and the largest fall of its opacity from one frame to the next while it stayed up.
Breath watchToast(PanelToast& toast, float timeScale)
{
    world().setTimeScale(timeScale);
    Breath seen;
    bool held = false;
    float last = -1;
    const int frames = static_cast<int>(kMinutes * 60 * kFramesPerSecond);
    for (int frame = 0; frame < frames; ++frame) {
        if (!toast.object().activeSelf()) {
            toast.Setup("金币不足");
            last = -1;
        }
        const float alpha = toast.text_content->color.a;
        if (last >= 0)
            seen.steepestDrop = std::max(seen.steepestDrop, last - alpha);
        last = alpha;
        if (toast.isPeakStaying() && !held)
            ++seen.holds;
        held = toast.isPeakStaying();
        world().step();
    }
    world().setTimeScale(1);
    return seen;
}

// The toast's breath follows the game clock and holds full opacity only when a frame happens to land on the peak;
// that is meant to be a rare sight, not a blink at every breath.
class ToastBreath : public CoreTest {
protected:
    static PanelToast* makeToast()
    {
        PanelToast* made = nullptr;
        world().buildThenCreate([&] {
            SceneBuilder scene(world().scene());
            made = scene.place(scene.canvas("canvas", 10), Anchor::Center, {0, 0}, toast()).get<PanelToast>();
        });
        return made;
    }
};

TEST_F(ToastBreath, TheScenesToastSeldomHoldsItsPeakAndNeverDropsInOneFrame)
{
    PanelToast* made = makeToast();
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(made->text_content);
    // A frame's change of the breath itself, with some room.
    const float breathStep = 2 * (made->maxAlpha - made->minAlpha) * 2 / (made->breathCycle * kFramesPerSecond);
    for (const float speed : {1.0f, 2.0f, 0.5f}) {
        const Breath seen = watchToast(*made, speed);
        EXPECT_LE(seen.holds, 1) << "at speed " << speed;
        EXPECT_LE(seen.steepestDrop, breathStep * speed) << "at speed " << speed;
    }
}

// The game clock runs for the whole session: hours into it, the breath still lands on its peak as seldom.
TEST_F(ToastBreath, HoursIntoTheSessionTheToastStillSeldomHoldsItsPeak)
{
    PanelToast* made = makeToast();
    ASSERT_NE(made, nullptr);
    constexpr float kMinuteAStep = 60 * kFramesPerSecond;
    constexpr int kHours = 6;
    world().setTimeScale(kMinuteAStep);
    for (int minute = 0; minute < kHours * 60; ++minute)
        world().step();
    EXPECT_GE(world().time().gameTime, kHours * 3600.0);
    for (const float speed : {1.0f, 2.0f}) {
        const Breath seen = watchToast(*made, speed);
        EXPECT_LE(seen.holds, 1) << "at speed " << speed;
    }
}

} // namespace
} // namespace zorvak
