#include "game/versus/ladder/fight_manage.h"

#include <gmock/gmock.h>

namespace zorvak::testing {
namespace {

using Scene = VersusFightScene;

int countOf(const std::vector<FieldAddition>& adds, std::string_view prefab, float x)
{
    return static_cast<int>(std::count_if(adds.begin(), adds.end(),
                                          [&](const auto& add) { return add.prefab == prefab && add.at.x == x; }));
}

// A final round as the ladder adds it: castles, eight soldiers by the edges, one giant a side.
TEST(TwoMapFight, FinalRoundHasSixSoldiersInTheMiddleAndGiantsFurtherOut)
{
    std::vector<FieldAddition> ladder{
        {Scene::kCastle, {-10, 0, 0}, "P1", "城堡", 1},         {Scene::kCastle, {10, 0, 0}, "P2", "城堡", 1},
        {Scene::kSoldier, {-5, 4.6f, 0}, "P1", "士兵", 1},      {Scene::kSoldier, {-4, -4.6f, 0}, "P1", "士兵", 1},
        {Scene::kSoldier, {5, 4.6f, 0}, "P2", "士兵", 1},       {Scene::kSoldier, {4, -4.6f, 0}, "P2", "士兵", 1},
        {Scene::kLeftGiant, {-4, 0.7f, 0}, "P1", "P1巨人", 10}, {Scene::kRightGiant, {4, -1, 0}, "P2", "P2巨人", 10},
    };
    const auto adds = twoMapAdditions(ladder);
    EXPECT_EQ(countOf(adds, Scene::kSoldier, -5.5f), 3);
    EXPECT_EQ(countOf(adds, Scene::kSoldier, 5.5f), 3);
    EXPECT_EQ(adds.size(), 2u + 6u + 2u);
    EXPECT_EQ(countOf(adds, Scene::kLeftGiant, -5), 1);
    EXPECT_EQ(countOf(adds, Scene::kRightGiant, 5), 1);
    EXPECT_EQ(countOf(adds, Scene::kCastle, -10) + countOf(adds, Scene::kCastle, 10), 2);
    for (const FieldAddition& add : adds) {
        if (add.prefab == Scene::kSoldier) {
            EXPECT_EQ(add.sideTag, add.at.x < 0 ? "P1" : "P2");
            EXPECT_EQ(add.name, "");
            EXPECT_LE(std::abs(add.at.y), 1.0f);
        }
        if (add.prefab == Scene::kLeftGiant) {
            EXPECT_FLOAT_EQ(add.at.y, 0.7f);
        }
    }
}

TEST(TwoMapFight, RoundWithoutSoldiersGetsNone)
{
    const auto adds = twoMapAdditions({{Scene::kLeftGiant, {-4, 0, 0}, "P1", "P1巨人", 3}});
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].at.x, -5);
    EXPECT_TRUE(twoMapAdditions({}).empty());
}

TEST(TwoMapFight, UploadLabelNamesTheScenesMap)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"4Map1", "战场-密林"}, {"4Map2", "战场-海岛"}, {"4Map3", "战场-石头广场"}, {"4Map1V1Fight", ""}, {"", ""}};
    for (const auto& [scene, label] : cases)
        EXPECT_EQ(twoMapLabel(scene), label) << scene;
}

} // namespace
} // namespace zorvak::testing
