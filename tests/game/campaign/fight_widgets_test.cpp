/*
 * Checks four small pieces of the campaign screens without loading a scene. The wave bar, the team
 * sums and the scenery plan come from plain functions, so their tests pass in values and compare
 * the returned layout, text or list. The look button has state: its test gives it a recording
 * camera, a local icon and a local caption, and presses it three times, since each press sets what
 * the next one does.
 */
#include "engine/ui/image.h"
#include "game/campaign/camp_tree_man.h"
#include "game/campaign/campaign_screens.h"
#include "game/campaign/fight_build_man.h"
#include "game/campaign/fight_ui_team_info.h"
#include "game/campaign/wave_bar.h"

#include <gtest/gtest.h>

#include <tuple>

namespace zorvak {
namespace {

TEST(WaveBar, NodesFillAndEndMarkFollowTheWave)
{
    // The second argument is the current wave, counted from 1. On wave 3 of 5 two nodes are
    // beaten, so the fill is two steps of 80, which makes 160.
    const WaveBar five = waveBarFor(5, 3);
    EXPECT_EQ(five.length, 5);
    EXPECT_FLOAT_EQ(five.fillWidth, 160);
    ASSERT_EQ(five.nodes.size(), 5u);
    EXPECT_EQ(five.nodes[0].state, WaveNodeState::Beaten);
    EXPECT_EQ(five.nodes[1].state, WaveNodeState::Beaten);
    EXPECT_EQ(five.nodes[2].state, WaveNodeState::Current);
    EXPECT_EQ(five.nodes[4].state, WaveNodeState::ToCome);
    EXPECT_TRUE(five.nodes[4].last);
    EXPECT_EQ(five.nodes[4].mark, "0UI/UI/冒险战斗/icStage@3");
    EXPECT_EQ(five.nodes[0].mark, "0UI/UI/冒险战斗/icStage@0");

    const WaveBar seven = waveBarFor(7, 1);
    EXPECT_FLOAT_EQ(seven.fillWidth, 0);
    EXPECT_EQ(seven.nodes[0].state, WaveNodeState::Current);
    EXPECT_TRUE(seven.nodes[6].last);
    EXPECT_FLOAT_EQ(waveBarFor(7, 7).fillWidth, 6 * 77.833336f);
    EXPECT_TRUE(waveBarFor(3, 3).nodes[2].last) << "the last wave, fought, keeps its end mark";

    // Bars of 3, 5 and 7 waves are laid out above; the lengths tried here give an empty bar of
    // length 0.
    for (const int other : {0, 4, 6, 8})
        EXPECT_EQ(waveBarFor(other, 1).length, 0) << other;
}

TEST(TeamSums, MaximumFirstAndAFallenHeroStillCountsItsMaximum)
{
    // The text puts the maximum before the current value: 1000 + 800 + 0 gives 1800 of 3000. The
    // full bar is 135 wide, so it shows 135 * 1800 / 3000 = 81.
    const TeamSums sums = teamSums({{.hp = 1000, .hpMax = 1000, .damage = 10},
                                    {.hp = 800, .hpMax = 1000, .damage = 20},
                                    {.hp = 0, .hpMax = 1000, .damage = 30}});
    EXPECT_EQ(sums.text_hpSum, "3000/1800");
    EXPECT_EQ(sums.text_AtkSum, "60");
    EXPECT_FLOAT_EQ(sums.hpBarWidth, 81);
    EXPECT_FLOAT_EQ(teamSums({{.hp = 5, .hpMax = 0}}).hpBarWidth, 135) << "clamped, no division by zero";
    EXPECT_FLOAT_EQ(teamSums({{.hp = -50, .hpMax = 100}}).hpBarWidth, 0);
}

TEST(SceneryPlan, EachChapterScattersItsOwnKindsInItsOwnAmounts)
{
    // Each list holds one distinct name, so the front of a step's templates tells which list it
    // came from.
    const SceneryLists lists{.障碍物_灌木Prefs = {"bush"},
                             .地表层_草Prefs = {"grass"},
                             .地表层_石头Prefs = {"pebbles"},
                             .障碍物_树木Prefs = {"tree"},
                             .障碍物_石头Prefs = {"rock"},
                             .障碍物_枯树Prefs = {"dead_tree"}};
    struct Case {
        int chapter;
        std::vector<std::tuple<std::string, int, float>> steps;
    };
    // Each step is a template, a count and a spacing, in plan order. Chapters 0 and 9 take the
    // fallback plan, which differs from chapter 2 only in its trees: 15 instead of 35.
    const std::vector<Case> cases = {
        {1, {{"grass", 30, 1}, {"bush", 20, 1}, {"dead_tree", 30, 2}}},
        {5, {{"grass", 30, 1}, {"bush", 20, 1}, {"dead_tree", 30, 2}}},
        {2, {{"grass", 20, 1}, {"bush", 20, 1}, {"tree", 35, 2}}},
        {3, {{"rock", 25, 2}}},
        {7, {{"pebbles", 25, 2}, {"rock", 25, 2}}},
        {0, {{"grass", 20, 1}, {"bush", 20, 1}, {"tree", 15, 2}}},
        {9, {{"grass", 20, 1}, {"bush", 20, 1}, {"tree", 15, 2}}},
    };
    for (const Case& c : cases) {
        const auto plan = sceneryPlan(c.chapter, lists);
        ASSERT_EQ(plan.size(), c.steps.size()) << c.chapter;
        for (std::size_t i = 0; i < plan.size(); ++i) {
            EXPECT_EQ(plan[i].templates->front(), std::get<0>(c.steps[i])) << c.chapter;
            EXPECT_EQ(plan[i].count, std::get<1>(c.steps[i])) << c.chapter;
            EXPECT_FLOAT_EQ(plan[i].spacing, std::get<2>(c.steps[i])) << c.chapter;
        }
    }
}

TEST(LookButton, GlidesOverToTheEnemyAndBackWithItsEyeAndCaption)
{
    struct Glides final : CampaignScreens {
        // Packing size, x and seconds into one vector lets a single comparison check the whole
        // glide.
        void glideCamera(float size, float x, float seconds) override { calls.push_back({size, x, seconds}); }
        std::vector<glm::vec3> calls;
    } glides;
    FightBuildMan look;
    Image icon;
    std::string caption;
    look.screens = &glides;
    look.image_showEnemy_icon = &icon;
    look.text_showEnemyBuild = [&caption](std::string_view text) { caption = std::string(text); };
    struct Step {
        float x;
        std::string_view icon;
        std::string_view caption;
        std::string_view next;
    };
    const Step steps[] = {
        {.x = 5, .icon = FightBuildMan::kNoLookIcon, .caption = "我方阵容", .next = FightBuildMan::kLookBack},
        {.x = -5, .icon = FightBuildMan::kLookIcon, .caption = "敌方阵容", .next = FightBuildMan::kLookAtEnemy},
        {.x = 5, .icon = FightBuildMan::kNoLookIcon, .caption = "我方阵容", .next = FightBuildMan::kLookBack},
    };
    // ShowEnemyType carries over from press to press, so the order of the steps matters; the third
    // press repeats the first.
    for (const Step& step : steps) {
        look.Btn_ShowEnemyBuild();
        EXPECT_EQ(glides.calls.back(), glm::vec3(10, step.x, 1.5f));
        EXPECT_EQ(icon.picture, step.icon);
        EXPECT_EQ(caption, step.caption);
        EXPECT_EQ(look.ShowEnemyType, step.next);
    }
}

} // namespace
} // namespace zorvak
