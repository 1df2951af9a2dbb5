/*
 * Covers strengthening, dismantling and totems, testing their plain rules first and then the
 * panels acting on the player's record. The fixtures put pieces into the player's bag, attach the
 * labels and containers a panel needs, and press buttons by calling their methods. Effects are
 * read from the live record and, for several presses, from the saved one as well. A panel keeps
 * its selection or open question between calls, so some tests press twice or switch pieces to see
 * that it does not linger.
 */
#include "gear_fixture.h"

#include "engine/ui/label.h"
#include "game/menu/gear/dismantle_panel.h"
#include "game/menu/gear/streng_man.h"
#include "game/menu/gear/totem_panel.h"

namespace zorvak {
namespace {

// The cases sit on both sides of each step: level 10 still costs 50 gold and 1 stone, and level 11
// costs 100 and 2. Level 0 shares the first band, and the price stays flat from 41 on.
TEST(StrengPriceTest, EachBandOfTenLevelsHasItsPrice)
{
    struct Case {
        int level;
        int gold;
        int stones;
    };
    const Case cases[] = {{0, 50, 1},   {10, 50, 1},  {11, 100, 2}, {20, 100, 2}, {21, 200, 3},
                          {30, 200, 3}, {31, 400, 4}, {40, 400, 4}, {41, 600, 8}, {90, 600, 8}};
    for (const Case& c : cases) {
        const StrengPrice price = GetNeedCount(c.level);
        EXPECT_EQ(price.gold, c.gold) << "level " << c.level;
        EXPECT_EQ(price.stones, c.stones) << "level " << c.level;
    }
}

// The cases fit bands of five levels: 0 to 5, 6 to 10, 11 to 15 and 16 to 20. The fourth band has
// no next text, level 21 has neither, and a slot type without texts gives empty strings at any
// level.
TEST(StrengBandTest, TheBandTextsOfASlotFollowItsLevelAndRunOutAfterTheFourth)
{
    struct Case {
        const char* useType;
        int level;
        const char* cur;
        const char* next;
    };
    const Case cases[] = {
        {"主手", 0, "射手攻击+5%", "射手攻击+10%"},
        {"主手", 5, "射手攻击+5%", "射手攻击+10%"},
        {"护甲", 7, "战士攻击+10%", "战士攻击+15%"},
        {"戒指", 15, "物理,魔法抵抗+5%", "物理,魔法抵抗+7%"},
        {"护腿", 16, "法师技能伤害+20%", ""},
        {"鞋", 21, "", ""},
        {"项链", 3, "", ""},
    };
    for (const Case& c : cases) {
        Gear gear;
        gear.UseType = c.useType;
        const StrengBands bands = GetLvStageInfo(gear, c.level);
        EXPECT_EQ(bands.curInfo, c.cur) << c.useType << " " << c.level;
        EXPECT_EQ(bands.nextInfo, c.next) << c.useType << " " << c.level;
    }
}

class StrengTest : public GearTest {
protected:
    // Opens the panel with the weapon in slot 0 and the other slots empty. The vector holds
    // copies, so results have to be read from the player's record and not from the piece passed
    // in.
    StrengMan& openStreng(const Gear& weapon)
    {
        auto& streng = world().createObject("streng").add<StrengMan>();
        streng.text_curLv = world().createObject("cur", &streng.object()).add<Label>();
        streng.cur_lvStage = world().createObject("band", &streng.object()).add<Label>();
        streng.next_lvStage = world().createObject("nextBand", &streng.object()).add<Label>();
        std::vector<std::optional<Gear>> pieces(kGearSlotCount);
        pieces[0] = weapon;
        streng.Setup(pieces, nullptr);
        return streng;
    }
};

TEST_F(StrengTest, AStrengtheningThePurseCannotPayChangesNothingAndOneItCanPaysExactly)
{
    Gear& weapon = own("主手1");
    weapon.IsEquipped = true;
    // The gold would cover the price of 50, so the first press fails only for lack of a stone, and
    // it must not take the gold anyway.
    player().gold = 120;
    StrengMan& streng = openStreng(weapon);
    streng.Btn_StrengGo();
    EXPECT_EQ(player().gold, 120);
    EXPECT_EQ(player().playerGear.Gear武器StrengLv, 0);
    // A refused press leaves the panel ready, so the next one works without another Setup.
    EXPECT_TRUE(streng.isStreng);

    player().itemInventory.AddItem("强化石", 1);
    streng.Btn_StrengGo();
    // The first of these presses pays 50 gold and the only stone, leaving 70. The second has gold
    // enough but no stone, so the level stays at 1.
    streng.Btn_StrengGo();
    EXPECT_EQ(player().gold, 70);
    EXPECT_EQ(player().itemInventory.GetItemCount("强化石"), 0);
    EXPECT_EQ(player().playerGear.Gear武器StrengLv, 1);
    EXPECT_EQ(streng.text_curLv->text, "1");
    EXPECT_EQ(saved().playerGear.Gear武器StrengLv, 1);
}

TEST_F(StrengTest, TheLevelBelongsToTheSlotAndShowsItsBand)
{
    // Set before the panel opens. Level 7 lies between the marks +5 and +10, and it is still in
    // the first price band, which costs 50 gold.
    player().playerGear.Gear武器StrengLv = 7;
    Gear& first = own("主手1");
    StrengMan& streng = openStreng(first);
    EXPECT_EQ(streng.cur_lvStage->text, "+5");
    EXPECT_EQ(streng.next_lvStage->text, "+10");
    EXPECT_EQ(streng.need金币, 50);
    // Another weapon in the slot keeps the slot's level.
    GearListManage& tab = openTab();
    // Both weapons go to slot 0 in turn. The level is stored with the player's slots and not on
    // the piece, so the swap does not reset it.
    tab.Pub_GearPutOn(first);
    Gear& second = own("主手5");
    tab.Pub_GearPutOn(second);
    EXPECT_EQ(tab.slots[0]->getStrengLv(), 7);
}

TEST_F(StrengTest, WithSlotZeroEmptyNothingIsChosenAndThePressDoesNothing)
{
    player().gold = 1000;
    player().itemInventory.AddItem("强化石", 5);
    // No labels are attached here, so Setup and the presses must also work without them.
    auto& streng = world().createObject("streng").add<StrengMan>();
    std::vector<std::optional<Gear>> pieces(kGearSlotCount);
    pieces[2] = own("护甲1");
    streng.Setup(pieces, nullptr);
    // Gold and stones would be enough, so the unchanged purse shows that nothing was selected.
    streng.Btn_StrengGo();
    EXPECT_EQ(player().gold, 1000);
    // Choosing an occupied slot by hand makes the same button work, and the level goes to the body
    // slot.
    streng.Btn_GearClick(2);
    streng.Btn_StrengGo();
    EXPECT_EQ(player().playerGear.Gear身体StrengLv, 1);
}

// A piece must pass both filters. Tier filter 0 sets no tier limit, so tier 7 passes. Rarity
// filter 0 sets no rarity limit while a tier is chosen, so a red piece passes with 8 and 0; with
// both at 0, only common pieces are picked.
TEST(DismantleRuleTest, FiltersPickThisTierAndRarityAndBelow)
{
    struct Case {
        int tier;
        ItemRarity rarity;
        int tierFilter;
        int rarityFilter;
        bool picked;
    };
    const Case cases[] = {
        {3, ItemRarity::Rare, 3, 2, true},     {4, ItemRarity::Rare, 3, 2, false},
        {2, ItemRarity::Epic, 3, 2, false},    {8, ItemRarity::Red, 8, 0, true},
        {1, ItemRarity::Common, 0, 0, true},   {1, ItemRarity::Uncommon, 0, 0, false},
        {7, ItemRarity::Uncommon, 0, 1, true},
    };
    for (const Case& c : cases) {
        Gear gear;
        gear.tierNo = c.tier;
        gear.itemRarity = c.rarity;
        EXPECT_EQ(filterPicks(gear, c.tierFilter, c.rarityFilter), c.picked)
            << "tier " << c.tier << " filters " << c.tierFilter << "/" << c.rarityFilter;
    }
    // Each tier stands for ten levels, so tier 3 is captioned as 30.
    EXPECT_EQ(tierFilterCaption(3), "30级及以下");
    EXPECT_EQ(rarityFilterCaption(2), "蓝品及以下");
}

class DismantleTest : public GearTest {
protected:
    // The list is built before any selection, as the tests select pieces or filters right
    // afterwards.
    Panel_分解Info& openDismantle()
    {
        auto& panel = world().createObject("dismantle").add<Panel_分解Info>();
        panel.ItemList = world().createObject("ItemList", &panel.object());
        panel.Pub_ShowGearList();
        return panel;
    }
};

TEST_F(DismantleTest, ConfirmingPaysTheShownYieldOnceAndRemovesThePieces)
{
    const Gear& red1 = own("主手8", ItemRarity::Red);
    const Gear& red2 = own("副手8", ItemRarity::Red);
    const Gear& green = own("鞋1", ItemRarity::Uncommon);
    // Worn and never selected, this piece must still be in the bag after the others are broken up.
    own("护甲1", ItemRarity::Red).IsEquipped = true;
    const int gold = player().gold;
    Panel_分解Info& panel = openDismantle();
    for (const Gear* piece : {&red1, &red2, &green})
        panel.Pub_SelectItem(*piece, true);
    // Selecting the same piece again must not count it twice in the yield shown.
    panel.Pub_SelectItem(red1, true);
    EXPECT_EQ(panel.goldCount, 150);
    EXPECT_EQ(panel.洗练石Count, 33);
    panel.Btn_Break();
    // The first press uses up the selection, so this one finds nothing to break and pays nothing.
    panel.Btn_Break();
    EXPECT_EQ(player().gold, gold + 150);
    EXPECT_EQ(player().itemInventory.GetItemCount("洗练石"), 33);
    ASSERT_EQ(player().gearInventory.itemList.size(), 1u);
    EXPECT_TRUE(player().gearInventory.itemList.front().IsEquipped);
    EXPECT_EQ(saved().itemInventory.GetItemCount("洗练石"), 33);
}

TEST_F(DismantleTest, CommonPiecesGiveGoldAndNoStoneStack)
{
    own("主手1", ItemRarity::Common);
    Panel_分解Info& panel = openDismantle();
    panel.Btn_SelectTab2(0);
    EXPECT_EQ(panel.selects.size(), 1u);
    panel.Btn_Break();
    EXPECT_EQ(player().itemInventory.GetItemCount("洗练石"), 0);
    // The count above would be 0 even with an empty stack left behind, so the list itself is
    // checked too.
    EXPECT_TRUE(player().itemInventory.itemList.empty());
}

TEST_F(DismantleTest, ChangingAFilterDropsTheHandMadeChoices)
{
    const Gear& high = own("主手7", ItemRarity::Legendary);
    own("主手2", ItemRarity::Uncommon);
    Panel_分解Info& panel = openDismantle();
    // This piece lies outside the filter set next. The filter rebuilds the selection, so only the
    // other piece remains chosen.
    panel.Pub_SelectItem(high, true);
    panel.Btn_SelectTab1(3);
    ASSERT_EQ(panel.selects.size(), 1u);
    EXPECT_NE(panel.selects.front(), high.uuid);
}

// When a piece has several attributes, only the first in the fixed order is shown: team life comes
// before warrior attack, whatever their sizes. A piece with none gets its own text.
TEST(TotemTextTest, TheFirstAttributeInTheFixedOrderIsShown)
{
    Gear assassin;
    assassin.刺客攻击 = 15;
    EXPECT_EQ(get属性(assassin), "刺客职业攻击+15");
    Gear both;
    both.战士攻击 = 4;
    both.团队生命 = 20;
    EXPECT_EQ(get属性(both), "团队生命+20");
    EXPECT_EQ(get属性(Gear{}), "无属性");
}

class TotemTest : public GearTest {
protected:
    // Creates the panel on first use and answers the same one afterwards, so an open question
    // survives between calls, as the tests need.
    Panel_图腾Info& panel()
    {
        if (!shown) {
            shown = &world().createObject("totem").add<Panel_图腾Info>();
            for (std::size_t i = 0; i < kTotemPlaces; ++i)
                shown->已装备Item[i].Text_属性 = world().createObject("row", &shown->object()).add<Label>();
        }
        return *shown;
    }

    Gear& totem(const char* id, int life)
    {
        Gear& stone = own(id);
        stone.团队生命 = life;
        return stone;
    }

    Panel_图腾Info* shown = nullptr;
};

TEST_F(TotemTest, ASixthTotemAsksForAPlaceAndTheOneItReplacesReturnsToTheBag)
{
    // Points into the player's bag while more pieces are added, so the bag must not move its
    // pieces as it grows.
    std::vector<Gear*> placed;
    for (int i = 0; i < 5; ++i) {
        Gear& stone = totem("图腾_武器", i + 1);
        panel().Setup(stone);
        panel().Btn_PutOn();
        placed.push_back(&stone);
    }
    // A reference to the live list, so the checks after the exchange see the new contents without
    // fetching it again.
    const auto& list = player().playerGear.Gear武器_宝石list;
    ASSERT_EQ(list.size(), 5u);
    Gear& sixth = totem("图腾_武器", 99);
    panel().Setup(sixth);
    panel().Btn_PutOn();
    // With all five places taken, the press only raises the question; nothing is worn until a
    // place is chosen.
    EXPECT_TRUE(panel().isNeedChange);
    EXPECT_FALSE(sixth.IsEquipped);
    // Index 2 is the third totem. The new one takes over its place, so the other four keep theirs.
    panel().Btn_ChangePutOn(2);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[2], sixth.uuid);
    EXPECT_TRUE(sixth.IsEquipped);
    EXPECT_FALSE(placed[2]->IsEquipped);
    EXPECT_EQ(saved().playerGear.Gear武器_宝石list[2], sixth.uuid);
}

TEST_F(TotemTest, AnOpenQuestionDoesNotCarryOverToAnotherTotem)
{
    for (int i = 0; i < 5; ++i) {
        Gear& stone = totem("图腾_武器", 1);
        panel().Setup(stone);
        panel().Btn_PutOn();
    }
    Gear& waiting = totem("图腾_武器", 2);
    panel().Setup(waiting);
    panel().Btn_PutOn();
    ASSERT_TRUE(panel().isNeedChange);
    Gear& shoes = totem("图腾_鞋", 3);
    panel().Setup(shoes);
    // Setup with another totem must have dropped the question. Otherwise this answer, meant for
    // the weapon totem, would place the shoe totem.
    panel().Btn_ChangePutOn(4);
    panel().Btn_ChangePutOn(0);
    EXPECT_FALSE(shoes.IsEquipped);
    EXPECT_TRUE(player().playerGear.Gear鞋_宝石list.empty());
    EXPECT_FALSE(waiting.IsEquipped);
}

TEST_F(TotemTest, APlaceBeyondTheListIsIgnored)
{
    Gear& stone = totem("图腾_副手", 5);
    panel().Setup(stone);
    // Set by hand because an empty list never raises the question itself. This takes the call as
    // far as the check of the index, where 3 is past the end of an empty list.
    panel().isNeedChange = true;
    panel().Btn_ChangePutOn(3);
    EXPECT_FALSE(stone.IsEquipped);
    EXPECT_TRUE(player().playerGear.Gear副手_宝石list.empty());
}

} // namespace
} // namespace zorvak
