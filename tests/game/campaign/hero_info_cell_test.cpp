/*
 * Checks how the hero info cell fills its icon and card slots for an enemy or a hero, and how the
 * fight hides it. The fixture builds one cell with a frame and an icon per slot, and the tests
 * show units in it and read back pictures and visibility. One cell serves several units in turn,
 * so what an earlier unit left behind matters.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/campaign/camp_fight_manage.h"
#include "game/campaign/hero_info_cell.h"
#include "game/core/core_fixture.h"
#include "game/core/state/game_man.h"

namespace zorvak {
namespace {

class HeroInfoCellTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        GameObject& root = world().createObject("heroInfo");
        cell = &root.add<HeroInfoCell>();
        cell->image_heroIcon = &world().createObject("Hero_Icon", &root).add<Image>();
        for (std::size_t slot = 0; slot < HeroInfoCell::kCards; ++slot) {
            GameObject& frame = world().createObject("card", &root);
            cell->image_cardBG[slot] = &frame.add<Image>();
            cell->image_cardIcon[slot] = &world().createObject("icon", &frame).add<Image>();
        }
    }

    // The icon is a child of its frame, so the frame's active state stands for the whole slot.
    bool slotShown(std::size_t slot) const { return cell->image_cardBG[slot]->object().activeSelf(); }

    HeroInfoCell* cell = nullptr;
};

// Two cards fill the first two slots on the frames of their levels; the third slot, shown by an earlier unit, hides.
TEST_F(HeroInfoCellTest, CardsTakeTheirLevelFramesAndAnEmptySlotHides)
{
    const GameMan& game = GameMan::Instance();
    const auto anyHero = game.heroModel_dic.find("Hero_001");
    ASSERT_TRUE(anyHero);
    const StageHero enemy{.heroName = "Hero_001",
                          .skillList = {{.CardName = "反击", .CardLv = 1},
                                        {.CardName = "反击", .CardLv = 2},
                                        {.CardName = "反击", .CardLv = 3}}};
    cell->ShowEnemy(enemy);
    ASSERT_TRUE(slotShown(2));
    EXPECT_EQ(cell->image_cardBG[2]->picture, "UI/shop/itemBG_3");
    EXPECT_EQ(cell->image_heroIcon->picture, anyHero->IconPath);

    // Works on a copy because the catalogue entry is const; its own cards are removed so that
    // exactly two slots fill.
    HeroModel hero = *anyHero;
    hero.HeroSkillList.clear();
    // Level 2 comes before level 1 so that slot and level differ: slot 0 must get itemBG_2 and
    // slot 1 itemBG_1.
    for (int level : {2, 1}) {
        auto card = std::make_shared<SkillCard>();
        card->CardLv = level;
        card->IconPath = "Icon/反击";
        hero.HeroSkillList.push_back(card);
    }
    cell->ShowHero(hero);
    EXPECT_TRUE(cell->object().activeSelf());
    EXPECT_EQ(cell->image_cardBG[0]->picture, "UI/shop/itemBG_2");
    EXPECT_EQ(cell->image_cardBG[1]->picture, "UI/shop/itemBG_1");
    EXPECT_EQ(cell->image_cardIcon[1]->picture, "Icon/反击");
    EXPECT_FALSE(slotShown(2));
}

TEST_F(HeroInfoCellTest, TheFightHidesTheCellsOfBothSides)
{
    auto& fight = world().createObject("fight").add<CampFightManage>();
    fight.P2HeroInfoList.push_back(cell);
    // ShowHero leaves the cell active, so the hidden state checked below comes from HideHeroInfo.
    cell->ShowHero(HeroModel{});
    fight.HideHeroInfo();
    EXPECT_FALSE(cell->object().activeSelf());
}

} // namespace
} // namespace zorvak
