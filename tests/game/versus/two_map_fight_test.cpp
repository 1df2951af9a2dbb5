/*
 * Checks what the fights on two maps change in the ladder's field additions, the map label that
 * belongs to a scene name, and the line-up shown when such a fight loads. The first tests hand
 * plain lists and names to twoMapAdditions and twoMapLabel and need no scene. The last one fills
 * the game state with two heroes, loads the forest scene, steps the world once, and then compares
 * the info rows and the units on the field with the heroes that were picked.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/units/hero/hero_base.h"
#include "game/versus/ladder/fight_manage.h"
#include "versus_scene_fixture.h"

#include <gmock/gmock.h>

namespace zorvak::testing {
namespace {

using Scene = VersusFightScene;

// Counts the entries of one prefab at one x. The exact comparison works for values such as -5 and
// 5.5, which a float holds without rounding.
int countOf(const std::vector<FieldAddition>& adds, std::string_view prefab, float x)
{
    return static_cast<int>(std::count_if(adds.begin(), adds.end(),
                                          [&](const auto& add) { return add.prefab == prefab && add.at.x == x; }));
}

// A final round as the ladder adds it: castles, eight soldiers by the edges, one giant a side.
TEST(TwoMapFight, FinalRoundHasSixSoldiersInTheMiddleAndGiantsFurtherOut)
{
    // Four soldiers go in, two a side, and three a side come out, so the new number does not
    // depend on how many the ladder had.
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
    // Giants move one step outwards, from 4 to 5 on either side, and keep their own height, as the
    // 0.7 below shows. The castles stay where they are.
    EXPECT_EQ(countOf(adds, Scene::kLeftGiant, -5), 1);
    EXPECT_EQ(countOf(adds, Scene::kRightGiant, 5), 1);
    EXPECT_EQ(countOf(adds, Scene::kCastle, -10) + countOf(adds, Scene::kCastle, 10), 2);
    for (const FieldAddition& add : adds) {
        if (add.prefab == Scene::kSoldier) {
            EXPECT_EQ(add.sideTag, add.at.x < 0 ? "P1" : "P2");
            // The replaced soldiers lose the name 士兵 that the ladder gave them, so no name is
            // shown for them.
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
    // The giant moves outwards even in a round without soldiers, so the two changes do not depend
    // on each other.
    EXPECT_EQ(adds[0].at.x, -5);
    EXPECT_TRUE(twoMapAdditions({}).empty());
}

TEST(TwoMapFight, UploadLabelNamesTheScenesMap)
{
    // A scene that is not one of the three maps gets an empty label, and so does an empty name.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"4Map1", "战场-密林"}, {"4Map2", "战场-海岛"}, {"4Map3", "战场-石头广场"}, {"4Map1V1Fight", ""}, {"", ""}};
    for (const auto& [scene, label] : cases)
        EXPECT_EQ(twoMapLabel(scene), label) << scene;
}

class TwoMapSceneTest : public VersusSceneFixture {};

// An object without an image gives an empty text, so a wrong child makes a comparison fail instead
// of reading through a null pointer.
std::string pictureOf(GameObject& holder)
{
    const Image* image = holder.get<Image>();
    return image ? image->picture : std::string();
}

// Each hero of the line-up fills its info row before it takes the field: its picture and its cards in their level
// frames; a slot without a card stays hidden, and the team panel is hidden once the line-up stands.
TEST_F(TwoMapSceneTest, TheLineupFillsTheTeamInfoRowsAndTheUnitsCarryTheirTalents)
{
    GameMan& game = GameMan::Instance();
    game.playType = PlayType::测试模式;
    game.curSmallStageIndex = 0;
    for (const char* name : {"Hero_001", "Hero_002"})
        game.ChooseHero(game.heroModel_dic.find(name)->Clone());
    // The two heroes differ on purpose: the first has one level 2 card and a talent, the second
    // has neither, so filled and empty slots are seen in one line-up.
    auto& first = *game.HeroList[0];
    first.HeroSkillList.clear();
    first.HeroSkillList.push_back(VersusFightScene::ToSkillCard({.CardName = "雷击", .CardLv = 2}));
    game.HeroList[1]->HeroSkillList.clear();
    first.heroTalent = std::make_shared<HeroTalent>(HeroTalent::Create(TalentName::MAGA, 0));
    ASSERT_TRUE(world().loadSceneNow(FightManage::kForestScene));
    world().step();
    FightManage* fight = FightManage::Instance();
    ASSERT_NE(fight, nullptr);
    // Two heroes need two rows; the third is there to show that a row without a hero is hidden.
    ASSERT_GE(fight->P1HeroInfoList.size(), 3u);
    EXPECT_FALSE(fight->P1TeamInfo->activeSelf());
    // In a row, child 0 is the hero's picture and the children after it are the card slots. The
    // slot's own picture is the frame of the card's level, and its child 0 shows the card.
    GameObject& row = *fight->P1HeroInfoList[0];
    EXPECT_TRUE(row.activeSelf());
    EXPECT_EQ(pictureOf(row.child(0)), first.IconPath);
    EXPECT_TRUE(row.child(1).activeSelf());
    EXPECT_EQ(pictureOf(row.child(1)), VersusFightScene::getCardLVBGPath(2));
    EXPECT_EQ(pictureOf(row.child(1).child(0)), first.HeroSkillList[0]->IconPath);
    EXPECT_FALSE(row.child(2).activeSelf());
    EXPECT_FALSE(fight->P1HeroInfoList[1]->child(1).activeSelf());
    EXPECT_FALSE(fight->P1HeroInfoList[2]->activeSelf());
    // The count matters, because the comparison inside the loop would pass unnoticed if no unit
    // had a talent at all.
    int talented = 0;
    fight->teamManager().teamP1HeroMap.forEach([&talented](GameObject&, HeroBase& unit) {
        if (unit.heroModel && unit.heroModel->heroTalent) {
            ++talented;
            EXPECT_EQ(unit.heroTalent.talentName, unit.heroModel->heroTalent->talentName);
        }
    });
    EXPECT_EQ(talented, 1);
}

} // namespace
} // namespace zorvak::testing
