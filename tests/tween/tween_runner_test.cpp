/*
 * Drives a TweenRunner by hand, one step at a time, and checks the values, callbacks and end of
 * its tweens. The fixture's x stands in for an animated property: tweens read and write it through
 * xProperty, and they live as long as the token they were given. Nothing moves between calls to
 * step, so each expectation holds for an exact moment. A step takes the game time first and the
 * real time second.
 */
#include "engine/scene/fault.h"
#include "engine/tween/tween_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zorvak::tween {
namespace {

// Many small float steps add up to slightly more or less than the time asked for, so values in
// mid-flight are compared with this slack. End values are compared exactly, because a finished
// tween has to land on its target.
constexpr float kTolerance = 1e-4f;
constexpr float kFrame = 1.0f / 60;

struct Fixture : ::testing::Test {
    TweenRunner tweens;
    Lifetime target;
    float x = 0;
    Property<float> xProperty{[this] { return x; }, [this](const float& value) { x = value; }};

    // Linear easing keeps the expected values proportional to time; the runner's default ease
    // would not.
    TweenHandle moveX(float to, float duration)
    {
        return tweens.fade(target.token(), xProperty, to, duration).ease(Ease::Linear);
    }

    void run(float seconds, float step = kFrame)
    {
        // Half a step is taken off because t gathers rounding errors: 0.5 seconds at 1/60 must
        // give 30 steps, and a sum just short of 0.5 would otherwise add one more. Both clocks
        // advance alike here.
        for (float t = 0; t < seconds - step / 2; t += step)
            tweens.step(step, step);
    }
};

TEST_F(Fixture, ValueStartsFromWhereTheTargetStandsAndCompletesOnce)
{
    x = 10;
    int completions = 0;
    const TweenHandle handle = moveX(20, 1).onComplete([&] { ++completions; });
    run(0.5f);
    EXPECT_NEAR(x, 15, kTolerance);
    run(2);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(handle.active());
    EXPECT_EQ(tweens.playing(), 0u);
}

TEST_F(Fixture, DefaultEaseSettlesAtTheEnd)
{
    tweens.fade(target.token(), xProperty, 1, 1);
    run(0.5f);
    // Half-way through, the default ease has covered three quarters, as 1 - (1 - 0.5)² gives; a
    // linear one would stand at 0.5.
    EXPECT_NEAR(x, 0.75f, kTolerance);
}

struct LoopCase {
    int loops;
    LoopMode mode;
    float time;
    float value;
    bool active;
};

TEST_F(Fixture, LoopsRestartOrYoyo)
{
    // The loop count includes the first pass, and each pass lasts one second. At 1.25 the second
    // pass is a quarter done: Restart gives 2.5, while Yoyo runs back from 10 and gives 7.5. Two
    // Yoyo passes therefore end at 0, where they began. At 101.25 the endless tween is in its
    // 102nd pass, a backward one.
    const LoopCase cases[] = {
        {.loops = 3, .mode = LoopMode::Restart, .time = 1.25f, .value = 2.5f, .active = true},
        {.loops = 3, .mode = LoopMode::Yoyo, .time = 1.25f, .value = 7.5f, .active = true},
        {.loops = 3, .mode = LoopMode::Yoyo, .time = 2.25f, .value = 2.5f, .active = true},
        {.loops = 2, .mode = LoopMode::Yoyo, .time = 5, .value = 0, .active = false},
        {.loops = 2, .mode = LoopMode::Restart, .time = 5, .value = 10, .active = false},
        {.loops = kEndless, .mode = LoopMode::Yoyo, .time = 101.25f, .value = 7.5f, .active = true},
    };
    for (const LoopCase& c : cases) {
        // Each tween starts from the x it finds, so the value left by the case before has to go.
        x = 0;
        const TweenHandle handle = moveX(10, 1).loops(c.loops, c.mode);
        // A step of 0.25 is exact in binary, so even 101.25 seconds add up without error.
        run(c.time, 0.25f);
        EXPECT_NEAR(x, c.value, kTolerance) << c.loops << " loops at " << c.time;
        EXPECT_EQ(handle.active(), c.active) << c.loops << " loops at " << c.time;
        // An endless or unfinished tween would go on writing x during the next case.
        handle.kill();
    }
}

TEST_F(Fixture, DelayWaitsBeforeReadingTheStart)
{
    moveX(10, 1).delay(0.5f);
    run(0.25f);
    x = 4;
    run(0.75f);
    // The start is read when the delay ends, so the tween runs from 4 to 10 and is half done after
    // one second. Read at creation, the start would be 0 and x would be 5 now.
    EXPECT_NEAR(x, 7, kTolerance);
}

TEST_F(Fixture, SequenceLaysPiecesOutInTime)
{
    float y = 0;
    std::vector<std::string> log;
    const Property<float> yProperty{[&] { return y; }, [&](const float& value) { y = value; }};
    // join starts with the piece appended before it, while insertCallback takes a time from the
    // start of the sequence, whatever was added earlier. The pieces lie at 0 to 1 for x, 0 to 0.5
    // for y, 1 to 1.5 for the pause, and 1.5 to 2.5 for the way back, which starts from the 10
    // reached by then.
    tweens.sequence(target.token())
        .append(moveX(10, 1))
        .join(tweens.fade(target.token(), yProperty, 5, 0.5f).ease(Ease::Linear))
        .appendInterval(0.5f)
        .appendCallback([&] { log.push_back("after pause"); })
        .append(moveX(0, 1).onComplete([&] { log.push_back("back"); }))
        .insertCallback(0.25f, [&] { log.push_back("early"); })
        .onComplete([&] { log.push_back("done"); });
    run(0.5f, 0.25f);
    EXPECT_NEAR(x, 5, kTolerance);
    EXPECT_NEAR(y, 5, kTolerance);
    run(1, 0.25f); // at 1.5: in the pause
    EXPECT_NEAR(x, 10, kTolerance);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "after pause"}));
    run(0.5f, 0.25f);
    EXPECT_NEAR(x, 5, kTolerance);
    run(1, 0.25f);
    EXPECT_EQ(x, 0);
    // The last piece reports its completion before the sequence reports its own.
    EXPECT_EQ(log, (std::vector<std::string>{"early", "after pause", "back", "done"}));
}

TEST_F(Fixture, SequenceRunsEveryPieceWhenOneStepJumpsPastIt)
{
    std::vector<std::string> log;
    const SequenceHandle sequence = tweens.sequence(target.token());
    sequence.append(moveX(10, 1))
        .appendCallback([&] { log.push_back("middle"); })
        .append(moveX(20, 1).onComplete([&] { log.push_back("end"); }))
        .loops(2, LoopMode::Restart);
    // One step finishes the first move, calls the callback and plays half of the second move, from
    // 10 to 20.
    tweens.step(1.5f, 1.5f);
    EXPECT_NEAR(x, 15, kTolerance);
    // A pass lasts 2 seconds, so 2.5 is 0.5 into the second. Restart goes back to the first start
    // value: x runs from 0 again, not from the 20 that ended the first pass.
    tweens.step(1, 1); // wraps into the second pass
    EXPECT_NEAR(x, 5, kTolerance);
    tweens.step(9, 9);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"middle", "end", "middle", "end"}));
}

TEST_F(Fixture, DiesSilentlyWithItsTarget)
{
    auto owner = std::make_shared<int>();
    int completions = 0;
    tweens.fade(LifetimeToken(owner), xProperty, 10, 1).onComplete([&] { ++completions; });
    tweens.delayedCall(LifetimeToken(owner), 0.5f, [&] { ++completions; });
    run(0.25f);
    const float before = x;
    // Dropping the last owner expires the token. The fade then leaves x where it is, and neither
    // its completion nor the pending call runs.
    owner.reset();
    run(2);
    EXPECT_EQ(x, before);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.playing(), 0u);
}

TEST_F(Fixture, FollowsASharedAliveFlag)
{
    struct Flag {
        bool alive = true;
    };
    const auto flag = std::make_shared<Flag>();
    tweens.fade(LifetimeToken::following(flag), xProperty, 10, 1).ease(Ease::Linear);
    run(0.5f);
    // The flag object still exists here; its alive member alone ends the tween, at the 5 reached
    // after half a second.
    flag->alive = false;
    run(1);
    EXPECT_NEAR(x, 5, kTolerance);
    EXPECT_EQ(tweens.playing(), 0u);
}

TEST_F(Fixture, KillStopsAndCompleteJumpsToTheEnd)
{
    int completions = 0;
    const TweenHandle killed = moveX(10, 1).onComplete([&] { ++completions; });
    run(0.5f);
    killed.kill();
    run(1);
    EXPECT_NEAR(x, 5, kTolerance);
    EXPECT_EQ(completions, 0);

    const TweenHandle endless = moveX(20, 1).loops(kEndless).onComplete([&] { ++completions; });
    run(0.5f);
    // For an endless tween, complete jumps to the end value of a pass and calls onComplete. The
    // second call does nothing, so the count stays at 1.
    endless.complete();
    endless.complete();
    EXPECT_EQ(x, 20);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(endless.active());
}

TEST_F(Fixture, GameTimeScalesAndRealTimeDoesNot)
{
    float real = 0;
    tweens.value(target.token(), 0, 10, 1, [&](const float& v) { real = v; })
        .ease(Ease::Linear)
        .timeMode(TimeMode::Real);
    moveX(10, 1);
    tweens.step(0.5f, 0.25f); // the game runs at double speed
    EXPECT_NEAR(x, 5, kTolerance);
    EXPECT_NEAR(real, 2.5f, kTolerance);
    tweens.step(0, 0.25f); // paused
    EXPECT_NEAR(x, 5, kTolerance);
    EXPECT_NEAR(real, 5, kTolerance);
}

TEST_F(Fixture, TextIsTypedByWholeCharacters)
{
    std::vector<std::string> shown;
    tweens.typeText(
        target.token(), [&](const std::string& text) { shown.push_back(text); }, "开始a", 0.3f);
    run(0.4f, 0.1f);
    // Three characters over 0.3 seconds make one per step. The fourth step brings no new text and
    // so no further call. A cut by bytes would split 开, which takes three of them in UTF-8.
    EXPECT_EQ(shown, (std::vector<std::string>{"开", "开始", "开始a"}));
}

TEST_F(Fixture, CallbacksMayMakeAndKillTweens)
{
    int calls = 0;
    tweens.delayedCall(target.token(), 0.1f, [&] {
        ++calls;
        tweens.delayedCall(target.token(), 0.1f, [&] { ++calls; });
        // The runner is changed in the middle of its own step: the call made just above is killed
        // before its time, so calls stays at 1 and nothing is left playing.
        tweens.killAll();
    });
    run(1, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tweens.playing(), 0u);
}

TEST_F(Fixture, FaultInACallbackEndsOnlyThatCallback)
{
    int later = 0;
    tweens.delayedCall(target.token(), 0.1f, [] { throw std::runtime_error("broken"); });
    tweens.delayedCall(target.token(), 0.1f, [&] { ++later; });
    const TweenHandle broken =
        tweens.fade(target.token(), {.set = [](const float&) { throw std::runtime_error("broken setter"); }}, 1, 1);
    run(0.2f, 0.1f);
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(broken.active());
    // The order matters: "broken" alone would match both messages, but "broken setter" has to come
    // second. The setter is reported once although two steps run, because its tween ends at the
    // first throw.
    EXPECT_THAT(takeFaults(),
                ::testing::ElementsAre(::testing::HasSubstr("broken"), ::testing::HasSubstr("broken setter")));
}

} // namespace
} // namespace zorvak::tween
