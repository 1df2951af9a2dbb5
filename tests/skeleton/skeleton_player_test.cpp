#include "engine/scene/fault.h"
#include "engine/skeleton/rig_builder.h"
#include "engine/skeleton/rig_motions.h"
#include "engine/skeleton/sample_figure.h"
#include "engine/skeleton/shared_rigs.h"
#include "engine/skeleton/skeleton_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvak::skeleton {
namespace {

using enum Curve;

constexpr float kTolerance = 1e-3f;

// A root with an arm 10 units to its right; "swing" turns the arm to 100 degrees over a second and sends "hit" at
// 0.5; "wave" moves it up and down.
SharedSkeletonData testRig()
{
    RigBuilder rig("test");
    rig.bone("root", "").bone("arm", "root", {.position = {10, 0}}).bone("tip", "arm", {.position = {5, 0}});
    rig.slot("arm", "arm", "arm").slot("effect", "root", "effect");
    rig.attachment("", "arm", "arm", {.picture = "plain/arm.svg", .size = {4, 2}});
    rig.attachment("red", "arm", "arm", {.picture = "red/arm.svg", .size = {4, 2}});
    rig.attachment("blue", "arm", "arm", {.picture = "blue/arm.svg", .size = {4, 2}});
    rig.attachment("glow", "effect", "effect", {.picture = "glow.svg"});
    rig.animation("swing").rotate("arm", {{0, 0}, {1, 100}}).event(0.5f, "hit");
    rig.animation("wave").translate("arm", {{0, {0, 0}}, {1, {0, 10}}});
    rig.animation("hold").rotate("arm", {{0, 0, Stepped}, {1, 50}}).color("arm", {{0, {1, 0, 0, 1}}});
    return rig.build();
}

struct Fixture : ::testing::Test {
    SkeletonPlayer player{testRig()};
    AnimationState& state = player.state();

    float armRotation() const { return player.pose().bones[1].rotation; }
    float armLift() const { return player.pose().bones[1].position.y; }

    void run(float seconds, float step)
    {
        for (float t = 0; t < seconds - step / 2; t += step)
            player.update(step);
    }
};

struct PoseCase {
    bool loop;
    float time;
    float rotation;
};

TEST_F(Fixture, PoseFollowsKeysAndWrapsOnlyWhenLooping)
{
    const PoseCase cases[] = {
        {.loop = true, .time = 0, .rotation = 0},      {.loop = true, .time = 0.25f, .rotation = 25},
        {.loop = true, .time = 1.25f, .rotation = 25}, {.loop = true, .time = 3.5f, .rotation = 50},
        {.loop = false, .time = 0.5f, .rotation = 50}, {.loop = false, .time = 1.25f, .rotation = 100},
        {.loop = false, .time = 9, .rotation = 100},
    };
    for (const PoseCase& c : cases) {
        state.setAnimation(0, "swing", c.loop);
        player.update(c.time);
        EXPECT_NEAR(armRotation(), c.rotation, kTolerance) << "loop " << c.loop << " at " << c.time;
    }
}

TEST_F(Fixture, SteppedKeysHoldAndSlotColourApplies)
{
    state.setAnimation(0, "hold", false);
    player.update(0.99f);
    EXPECT_NEAR(armRotation(), 0, kTolerance);
    player.update(0.02f);
    EXPECT_NEAR(armRotation(), 50, kTolerance);
    EXPECT_EQ(player.pose().slots[0].color, (Color{1, 0, 0, 1}));
}

TEST_F(Fixture, WorldPlacementChainsBonesAndFlips)
{
    state.setAnimation(0, "swing", false);
    player.update(0.9f); // arm at 90 degrees: the tip points straight up from (10, 0)
    const glm::vec2 tip = player.boneWorld(2).apply({0, 0});
    EXPECT_NEAR(tip.x, 10, kTolerance);
    EXPECT_NEAR(tip.y, 5, kTolerance);
    player.setFlipX(true);
    EXPECT_NEAR(player.boneWorld(2).apply({0, 0}).x, -10, kTolerance);

    const auto items = player.drawItems();
    ASSERT_EQ(items.size(), 1u);
    const auto corners = items[0].corners(); // 4 by 2, turned upright, mirrored
    EXPECT_NEAR(corners[0].x, -11, kTolerance);
    EXPECT_NEAR(corners[0].y, -2, kTolerance);
    EXPECT_NEAR(corners[2].x, -9, kTolerance);
    EXPECT_NEAR(corners[2].y, 2, kTolerance);
    const auto placed = player.drawItems(Affine2::fromParts({100, 50}, 0, {2, 2}))[0].corners();
    EXPECT_NEAR(placed[0].x, 78, kTolerance);
    EXPECT_NEAR(placed[0].y, 46, kTolerance);
}

TEST_F(Fixture, CompletionFiresOncePerPass)
{
    int oneShot = 0;
    state.setAnimation(0, "swing", false).onComplete([&] { ++oneShot; });
    run(3, 0.1f);
    EXPECT_EQ(oneShot, 1);

    int looped = 0;
    state.setAnimation(0, "swing", true).onComplete([&] { ++looped; });
    run(3.05f, 0.1f);
    EXPECT_EQ(looped, 3);
}

TEST_F(Fixture, EventsFireOncePerPassWhateverTheStep)
{
    for (float step : {0.1f, 0.5f, 2.6f}) {
        std::vector<std::string> events;
        state.setAnimation(0, "swing", true).onEvent([&](const EventKey& event) { events.push_back(event.name); });
        run(2.6f, step);
        EXPECT_EQ(events, (std::vector<std::string>{"hit", "hit", "hit"})) << "step " << step;
    }
}

TEST_F(Fixture, EventAtTheStartFiresOnTheFirstUpdate)
{
    RigBuilder rig("start");
    rig.bone("root", "");
    rig.animation("go").event(0, "begin").duration(1);
    SkeletonPlayer figure(rig.build());
    int begun = 0;
    figure.state().setAnimation(0, "go", false).onEvent([&](const EventKey&) { ++begun; });
    figure.update(0.1f);
    figure.update(0.1f);
    EXPECT_EQ(begun, 1);
}

TEST_F(Fixture, QueuedAnimationFollowsWithTheLeftoverTime)
{
    state.setAnimation(0, "swing", false);
    state.addAnimation(0, "wave", true);
    state.addAnimation(0, "swing", false, 0.5f);
    player.update(1.2f);
    EXPECT_EQ(state.current(0).animationName(), "wave");
    EXPECT_NEAR(armLift(), 2, kTolerance);
    player.update(1.2f); // wave's first pass ends at 1, the delay at 1.5
    EXPECT_EQ(state.current(0).animationName(), "wave");
    player.update(0.2f);
    EXPECT_EQ(state.current(0).animationName(), "swing");
    EXPECT_NEAR(armRotation(), 10, kTolerance);

    state.setAnimation(0, "wave", true);
    player.update(2.5f);
    state.addAnimation(0, "swing", false); // waits for the loop's third pass to end
    player.update(0.4f);
    EXPECT_EQ(state.current(0).animationName(), "wave");
    player.update(0.2f);
    EXPECT_EQ(state.current(0).animationName(), "swing");
    EXPECT_NEAR(armRotation(), 10, kTolerance);
}

TEST_F(Fixture, CompletionHandlerMayStartTheNextAnimation)
{
    TrackHandle attack = state.setAnimation(0, "swing", false);
    attack.onComplete([&] {
        attack.clearCallbacks();
        state.setAnimation(0, "wave", true);
    });
    player.update(1.5f);
    player.update(0.5f);
    EXPECT_EQ(state.current(0).animationName(), "wave");
    EXPECT_NEAR(armLift(), 5, kTolerance);
    EXPECT_FALSE(attack);
}

TEST_F(Fixture, FaultInACallbackEndsOnlyThatCallback)
{
    int completions = 0;
    state.setAnimation(0, "swing", false).onEvent([](const EventKey&) { throw std::runtime_error("broken"); });
    state.setAnimation(1, "wave", false).onComplete([&] { ++completions; });
    player.update(2);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(takeFaults(), ::testing::ElementsAre(::testing::HasSubstr("broken")));
}

TEST_F(Fixture, UnknownNamesChangeNothingAndAMissingAnimationIsAFault)
{
    state.setAnimation(0, "swing", true);
    player.setSkin("red");
    const TrackHandle missing = state.setAnimation(0, "no such", true);
    EXPECT_FALSE(missing);
    missing.onComplete([] { FAIL(); }).timeScale(3);
    EXPECT_FALSE(state.addAnimation(0, "no such", false));
    player.setSkin("no such");
    player.update(0.5f);
    EXPECT_EQ(state.current(0).animationName(), "swing");
    EXPECT_NEAR(armRotation(), 50, kTolerance);
    EXPECT_EQ(player.drawItems().at(0).picture, "red/arm.svg");
    EXPECT_THAT(takeFaults(), ::testing::ElementsAre(::testing::HasSubstr("no such"), ::testing::HasSubstr("no such")));
}

struct SkinCase {
    std::vector<std::string> skins;
    std::vector<std::string_view> pictures;
};

TEST_F(Fixture, CombinedSkinsFallBackToTheDefaultLook)
{
    const SkinCase cases[] = {
        {.skins = {}, .pictures = {"plain/arm.svg"}},
        {.skins = {"no such"}, .pictures = {"plain/arm.svg"}},
        {.skins = {"red", "blue"}, .pictures = {"blue/arm.svg"}},
        {.skins = {"blue", "red"}, .pictures = {"red/arm.svg"}},
        {.skins = {"glow"}, .pictures = {"plain/arm.svg", "glow.svg"}},
        {.skins = {"red", "glow"}, .pictures = {"red/arm.svg", "glow.svg"}},
    };
    for (const SkinCase& c : cases) {
        player.setCombinedSkin(c.skins);
        std::vector<std::string_view> pictures;
        for (const DrawItem& item : player.drawItems())
            pictures.push_back(item.picture);
        EXPECT_EQ(pictures, c.pictures) << c.skins.size() << " skins";
    }
}

TEST_F(Fixture, HigherTracksWinUntilCleared)
{
    state.setAnimation(0, "swing", true);
    state.setAnimation(1, "hold", true);
    player.update(1.5f); // track 1 is at 0.5 of its second pass: held at 0
    EXPECT_NEAR(armRotation(), 0, kTolerance);
    state.clearTrack(1);
    player.update(0);
    EXPECT_NEAR(armRotation(), 50, kTolerance);
}

TEST_F(Fixture, OverlayTracksEmptyWhenTheirOneShotEnds)
{
    int completions = 0;
    state.setAnimation(0, "wave", true);
    state.setAnimation(1, "swing", false).onComplete([&] { ++completions; });
    player.update(0.5f);
    EXPECT_NEAR(armRotation(), 50, kTolerance);
    player.update(0.75f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(state.current(1));
    EXPECT_NEAR(armRotation(), 0, kTolerance);
    EXPECT_NEAR(armLift(), 2.5f, kTolerance);
}

TEST_F(Fixture, TimeScalesMultiply)
{
    state.setTimeScale(2);
    state.setAnimation(0, "swing", false).timeScale(0.25f);
    player.update(1);
    EXPECT_NEAR(armRotation(), 50, kTolerance);
    state.setTimeScale(0);
    player.update(1);
    EXPECT_NEAR(armRotation(), 50, kTolerance);
}

TEST_F(Fixture, MixFadesFromTheReplacedAnimation)
{
    state.setAnimation(0, "swing", false);
    player.update(1);
    state.setAnimation(0, "hold", false).mixDuration(0.5f);
    player.update(0.25f);
    EXPECT_NEAR(armRotation(), 50, kTolerance); // halfway from 100 to 0
    EXPECT_EQ(player.pose().slots[0].color, (Color{1, 0.5f, 0.5f, 1}));
    player.update(0.5f);
    EXPECT_NEAR(armRotation(), 0, kTolerance);
}

TEST_F(Fixture, SkeletonColourTintsAndClearSlotsAreLeftOut)
{
    player.setColor({0.5f, 1, 1, 0.5f});
    ASSERT_EQ(player.drawItems().size(), 1u);
    EXPECT_EQ(player.drawItems()[0].color, (Color{0.5f, 1, 1, 0.5f}));
    player.setColor(palette::kClear);
    EXPECT_TRUE(player.drawItems().empty());
}

TEST(SampleFigure, CarriesTheSharedAnimationsAndStrikesOnTime)
{
    SkeletonPlayer figure(sampleTwoLegFigure());
    for (std::string_view name : {motion::kIdle, motion::kRun, motion::kAttack, motion::kSkill, motion::kHit,
                                  motion::kStun, motion::kDeath, std::string_view("role/hit2")})
        EXPECT_NE(figure.data().findAnimation(name), nullptr) << name;

    float struckAt = -1;
    float clock = 0;
    figure.state().setAnimation(0, motion::kAttack, false).onEvent([&](const EventKey& event) {
        if (event.name == motion::kStrikeEvent)
            struckAt = clock;
    });
    constexpr float kFrame = 1.0f / 60;
    for (int frame = 0; frame < 60; ++frame) {
        clock += kFrame;
        figure.update(kFrame);
    }
    EXPECT_NEAR(struckAt, 0.4f, kFrame);
    EXPECT_EQ(figure.drawItems().size(), 8u); // every piece but the empty effect slot
}

TEST(RigBuilder, RejectsNamesOutsideTheRig)
{
    RigBuilder rig("bad");
    rig.bone("root", "");
    EXPECT_THROW(rig.bone("arm", "shoulder"), std::invalid_argument);
    EXPECT_THROW(rig.slot("arm", "arm"), std::invalid_argument);
    EXPECT_THROW(rig.animation("x").rotate("arm", {{0, 1}}), std::invalid_argument);
    rig.build();
    EXPECT_THROW(rig.bone("late", "root"), std::logic_error);
}

// Every body plan carries the shared motions; each one moves the figure away from its set-up pose, the strike lands
// at the same moment on all of them, and the fall ends lying still.
TEST(SharedRigs, EveryPlanCarriesTheSharedMotions)
{
    constexpr std::string_view kNames[] = {motion::kIdle,  motion::kRun,  motion::kAttack, motion::kSkill,
                                           motion::kHit,   motion::kStun, motion::kDeath,  "role/hit2",
                                           "role/counter", "role/float",  "role/dash",     "role/lvup"};
    for (RigKind kind : {RigKind::TwoLegs, RigKind::FourLegs, RigKind::Flyer, RigKind::Crawler, RigKind::Building}) {
        RigBuilder rig("plan");
        addRigBones(rig, kind);
        addRigMotions(rig, kind);
        const auto data = rig.build();
        EXPECT_EQ(data->slots.front().name, "shadow");
        EXPECT_EQ(data->slots.back().name, "effect");
        for (std::string_view name : kNames)
            EXPECT_NE(data->findAnimation(name), nullptr) << static_cast<int>(kind) << " " << name;

        SkeletonPlayer figure(data);
        const Pose setup = figure.pose();
        float struckAt = -1;
        figure.state().setAnimation(0, motion::kAttack, false).onEvent([&](const EventKey& event) {
            if (event.name == motion::kStrikeEvent)
                struckAt = event.time;
        });
        figure.update(0.35f);
        bool moved = false;
        for (std::size_t bone = 0; bone < setup.bones.size(); ++bone)
            moved = moved || figure.pose().bones[bone].rotation != setup.bones[bone].rotation ||
                    figure.pose().bones[bone].position != setup.bones[bone].position ||
                    figure.pose().bones[bone].scale != setup.bones[bone].scale;
        EXPECT_TRUE(moved) << static_cast<int>(kind);
        figure.update(0.1f);
        EXPECT_EQ(struckAt, 0.4f) << static_cast<int>(kind);

        figure.state().setAnimation(0, motion::kDeath, false);
        figure.update(2);
        const Pose fallen = figure.pose();
        figure.update(1);
        EXPECT_EQ(figure.pose().bones[1].rotation, fallen.bones[1].rotation) << static_cast<int>(kind);
    }
}

} // namespace
} // namespace zorvak::skeleton
