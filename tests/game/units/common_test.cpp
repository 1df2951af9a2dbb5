/*
 * Pins down the shared helpers at their edges: random rolls, distance and cone tests, searches for
 * units, placement, rotation, obstacle lines, colour texts and random names. The helpers are
 * called directly with values on and just beyond a limit. The searches work on units spawned as P1
 * and P2, which count as opponents, and the obstacle tests on tagged world objects. Random results
 * cannot be compared with one fixed answer, so those tests draw many times and check the range,
 * the spread or the set of values seen.
 */
#include "game/units/common/common.h"
#include "game/units/common/d2_graphics_checker.h"
#include "game/units/common/unit_look.h"
#include "unit_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace zorvak::testing {
namespace {

class CommonTest : public UnitFixture {};

TEST_F(CommonTest, PercentRollAtItsBounds)
{
    struct Case {
        int chance;
        int expectedHits;
    };
    // A chance of 0 or less must not hit and one of 100 or more must hit each time, so callers may
    // pass sums outside 0 to 100.
    const Case cases[] = {{0, 0}, {-5, 0}, {100, 500}, {150, 500}};
    for (const Case& c : cases) {
        int hits = 0;
        for (int i = 0; i < 500; ++i)
            hits += Common::百分比概率(c.chance) ? 1 : 0;
        EXPECT_EQ(hits, c.expectedHits) << c.chance;
    }
    int half = 0;
    for (int i = 0; i < 2000; ++i)
        half += Common::百分比概率(50) ? 1 : 0;
    // Fair rolls scatter by about 22 around 1000, so a margin of 120 is more than five times that
    // and chance failures are very rare.
    EXPECT_NEAR(half, 1000, 120);
}

TEST_F(CommonTest, InclusiveRollReachesBothEnds)
{
    EXPECT_EQ(Common::Rand(3, 3), 3);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(Common::Rand(1, 6));
    // Comparing whole sets proves two things: both ends are reached, and nothing outside 1 to 6
    // turns up. With 300 rolls a missing face is practically impossible.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(CommonTest, DistanceTestIsStrictInThePlane)
{
    // 3 and 4 give a distance of exactly 5, which is not within 5.
    EXPECT_FALSE(Common::比较距离(glm::vec3(0, 0, 0), glm::vec3(3, 4, 0), 5));
    // The height difference of 100 is ignored, so the distance counts as 1.
    EXPECT_TRUE(Common::比较距离(glm::vec3(0, 0, 0), glm::vec3(1, 0, 100), 2));
    EXPECT_FALSE(Common::比较距离(nullptr, nullptr, 100));
}

TEST_F(CommonTest, WeakestEnemySearchTakesTheInvincibleButNeverABuilding)
{
    PlainUnit& me = spawn("P1", {0, 0, 0});
    PlainUnit& castle = spawn("P2", {1, 0, 0});
    castle.heroType = HeroType::建筑;
    // With 1 point the castle would win the search if buildings counted. Of the others, the
    // invincible unit with 10 beats the one with 20.
    castle.Hp = 1;
    PlainUnit& shielded = spawn("P2", {2, 0, 0});
    shielded.is无敌 = true;
    shielded.Hp = 10;
    spawn("P2", {3, 0, 0}).Hp = 20;
    EXPECT_EQ(Common::索敌之最少血(me.object(), me, 10), &shielded.object());
    EXPECT_EQ(Common::最远敌人(me.object(), me, 10)->transform().position().x, 3);
}

TEST_F(CommonTest, FarthestEnemyIgnoresOnesStandingOnTheSearcher)
{
    PlainUnit& me = spawn("P1", {0, 0, 0});
    spawn("P2", {0, 0, 0});
    // An enemy at distance 0 is in range but not chosen, so callers must be ready for null even
    // with enemies around.
    EXPECT_EQ(Common::最远敌人(me.object(), me, 10), nullptr);
}

TEST_F(CommonTest, WeakestFriendSearches)
{
    PlainUnit& me = spawn("P1", {0, 0, 0});
    PlainUnit& weak = spawn("P1", {1, 0, 0});
    PlainUnit& healthy = spawn("P1", {2, 0, 0});
    PlainUnit& dead = spawn("P1", {3, 0, 0});
    weak.Hp = 50;
    healthy.Hp = 300;
    dead.isLive = false;
    dead.Hp = 0;
    EXPECT_EQ(Common::寻友方最少血(me.object(), me, 10), &weak.object());
    // With a floor of 100 the weak friend at 50 is passed over and the next weakest, at 300, is
    // taken.
    EXPECT_EQ(Common::寻友方最少血(me.object(), me, 10, 100), &healthy.object());
    healthy.Hp = 80;
    me.Hp = 90;
    // Now all living friends are below the floor (50, 80 and 90), and the search falls back to the
    // weakest of them.
    EXPECT_EQ(Common::寻友方最少血(me.object(), me, 10, 100), &weak.object());
    EXPECT_EQ(Common::寻友方最少血包含死人(me.object(), me, 10), &dead.object());
    weak.Hp = 1000;
    healthy.Hp = 1000;
    me.Hp = 5;
    EXPECT_EQ(Common::寻友方最少血(me.object(), me, 10), &me.object()) << "the caster itself";
}

TEST_F(CommonTest, SplashConeIncludesItsEdge)
{
    const glm::vec3 origin{0, 0, 0};
    const glm::vec3 ahead{1, 0, 0};
    // The angle is measured to each side of the forward direction: a rise of 1.7 over 1 is about
    // 59.5 degrees and inside 60, while 1.81 over 1 is about 61 and outside.
    EXPECT_TRUE(Common::Is溅射范围内(origin, {1, 1.7f, 0}, ahead, 60));
    EXPECT_FALSE(Common::Is溅射范围内(origin, {1, 1.81f, 0}, ahead, 60));
    // A point on the origin has no direction to measure, yet it counts as inside even for an angle
    // of 0.
    EXPECT_TRUE(Common::Is溅射范围内(origin, origin, ahead, 0)) << "a stake on the attacker";
}

TEST_F(CommonTest, RandomPlacementKeepsItsSpacing)
{
    EXPECT_TRUE(Common::Rand安排坐标(-14, 14, -14, 14, 0, 3).empty());
    const auto points = Common::Rand安排坐标(-14, 14, -14, 14, 12, 3);
    ASSERT_EQ(points.size(), 12u);
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            EXPECT_GE(glm::distance(points[i], points[j]), 3);
}

TEST_F(CommonTest, RotationAboutAPointKeepsHeight)
{
    // The offset from the pivot is (1, 0); a quarter turn counter-clockwise makes it (0, 1), which
    // gives (1, 2). The height of 5 comes from the point, not from the pivot.
    const glm::vec3 turned = Common::绕点旋转({1, 1, 0}, {2, 1, 5}, 90);
    EXPECT_NEAR(turned.x, 1, 1e-5f);
    EXPECT_NEAR(turned.y, 2, 1e-5f);
    EXPECT_EQ(turned.z, 5);
}

TEST_F(CommonTest, UniqueElementsAndShuffle)
{
    const std::vector<int> three{1, 2, 3};
    // Asking for five out of three gives each element once instead of repeats. The order is
    // random, so the result is sorted before comparing.
    auto picked = Common::GetRandomUniqueElements(three, 5);
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, three);
    EXPECT_TRUE(Common::GetRandomUniqueElements(three, 0).empty());
    std::vector<int> one{4};
    Common::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{4});
}

TEST_F(CommonTest, EscapeLineSeesWallsAndTaggedObstaclesOnly)
{
    GameObject& tree = world().createObject("tree");
    tree.setTag("Tree");
    tree.transform().setPosition({5, 0, 0});
    tree.add<BoxCollider>(glm::vec2(1, 1), glm::vec2(0, 0), layers::kObstacle);
    GameObject& rock = world().createObject("rock");
    rock.setTag("Rock");
    rock.transform().setPosition({0, 5, 0});
    rock.add<BoxCollider>(glm::vec2(1, 1), glm::vec2(0, 0), layers::kObstacle);
    EXPECT_TRUE(Common::判断路线是否有障碍物({0, 0}, {10, 0}, 0.5f, "Tree"));
    // The rock lies right on the line but does not carry the tag asked for. Once tagged 围墙 it
    // blocks, although the caller still names only trees.
    EXPECT_FALSE(Common::判断路线是否有障碍物({0, 0}, {0, 10}, 0.5f, "Tree"));
    rock.setTag("围墙");
    EXPECT_TRUE(Common::判断路线是否有障碍物({0, 0}, {0, 10}, 0.5f, "Tree"));
}

TEST_F(CommonTest, LaneBlocksOnItsEdgesButNotBeyondItsEnd)
{
    GameObject& onEdge = world().createObject("edge");
    onEdge.transform().setPosition({2, 0.5f, 0});
    GameObject& beyond = world().createObject("beyond");
    beyond.transform().setPosition({4.5f, 0, 0});
    // A lane of width 1 reaches 0.5 to each side, and the edge belongs to it. The null entry is
    // skipped. The objects have no colliders, so only their positions matter.
    EXPECT_TRUE(D2GraphicsChecker::AreGameObjectsInRectangle({0, 0}, {4, 0}, 1, {nullptr, &onEdge}));
    EXPECT_FALSE(D2GraphicsChecker::AreGameObjectsInRectangle({0, 0}, {4, 0}, 1, {&beyond}));
    EXPECT_FALSE(D2GraphicsChecker::AreGameObjectsInRectangle({0, 0}, {4, 0}, 1, {}));
}

TEST_F(CommonTest, LaneOutlineDrawsInRedUnlessGivenAColour)
{
    const auto plain = D2GraphicsChecker::DrawRectangle({0, 0, 0}, {4, 0, 0});
    EXPECT_EQ(plain.color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(plain.duration, 10);
    EXPECT_NEAR(plain.lines[0].from.y, -0.5f, 1e-6f) << "half the default width of 1 to the side";
    const Color blue{0, 0, 1, 1};
    EXPECT_EQ(D2GraphicsChecker::DrawRectangle({0, 0, 0}, {4, 0, 0}, 2, 3, blue).color, blue);
}

TEST_F(CommonTest, ShadowColourTakesHtmlColourTextsOnly)
{
    struct ShadowProbe : UnitLook {
        // Stays empty while no colour is set, which tells a refused text apart from any colour,
        // black included.
        std::optional<Color> shadow;
        void setShadowColor(Color color) override { shadow = color; }
    };
    const struct {
        std::string_view text;
        std::optional<Color> expected;
    } cases[] = {
        {"#FF0000", Color{1, 0, 0, 1}},
        {"#0f0", Color{0, 1, 0, 1}},
        {"blue", Color{0, 0, 1, 1}},
        {"FF0000", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#12345", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        ShadowProbe probe;
        Common::SetSRColor(probe, c.text);
        EXPECT_EQ(probe.shadow, c.expected) << c.text;
    }
}

TEST_F(CommonTest, NicknamesAndTips)
{
    std::set<std::string> names;
    for (int i = 0; i < 3000; ++i)
        names.insert(Common::GetRandomName());
    // 3000 draws make it very unlikely that one of the 143 names is missed. The number follows the
    // list of names, so it changes with it.
    EXPECT_EQ(names.size(), 143u);
    EXPECT_FALSE(names.contains(""));
    std::set<std::string> tips;
    for (int i = 0; i < 200; ++i)
        tips.insert(Common::GetRandomTip());
    EXPECT_EQ(tips.size(), 7u);
}

} // namespace
} // namespace zorvak::testing
