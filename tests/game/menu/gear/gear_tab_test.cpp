/*
 * Exercises the gear tab end to end: the fixture puts pieces into the player's inventory, opens
 * the tab, and the tests drive its public handlers or the panels' buttons. Results are read back
 * from four places that must agree: the slots, the bag cells, the worn marks on the pieces and the
 * team bonus in the shared fight context. Pieces are owned and marked as worn before the tab
 * opens, because opening is what fills the slots and computes the bonus. The later tests use the
 * item cells, the bonus at load, the test chest and the rarity bars without that sequence.
 */
#include "gear_fixture.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/item_catalogue.h"
#include "game/menu/gear/bag_layout.h"
#include "game/menu/gear/gear_bag_cell.h"
#include "game/menu/gear/gear_bonus.h"
#include "game/menu/gear/gear_info_panel.h"
#include "game/menu/gear/item_cell.h"
#include "game/menu/gear/item_info_panel.h"
#include "game/menu/gear/test_chest.h"
#include "game/units/common/fight_context.h"

#include <algorithm>

namespace zorvak {
namespace {

// A refilled container can still list cells that are marked for destruction, so those are skipped;
// counting all children could report old and new cells together.
int cellsUnder(const Ref<GameObject>& container)
{
    int live = 0;
    for (const auto& child : container->children())
        if (!child->isDestroyPending())
            ++live;
    return live;
}

TEST(BagLayoutTest, ABagShowsFourRowsAtLeastAndEndsOnAFullRow)
{
    // The count rounds up to a multiple of five and never falls below 20: 21 and 23 entries both
    // give 25 cells, while exactly 20 or 25 entries add no extra row.
    const std::pair<int, int> cases[] = {{0, 20}, {19, 20}, {20, 20}, {21, 25}, {23, 25}, {25, 25}, {26, 30}};
    for (const auto& [entries, cells] : cases)
        EXPECT_EQ(bagCellCount(entries), cells) << entries << " entries";
}

TEST_F(GearTest, ANewPlayerSeesEmptySlotsAndBagsAndNoBonus)
{
    // A leftover bonus of 9 is planted first, so the zero at the end proves that opening the tab
    // replaces the bonus and does not add to it.
    fightContext().gloGearBuff = {.团队生命 = 9};
    GearListManage& tab = openTab();
    EXPECT_EQ(cellsUnder(tab.装备itemList), 20);
    EXPECT_EQ(cellsUnder(tab.魔石itemList), 20);
    EXPECT_EQ(cellsUnder(tab.材料itemList), 20);
    for (const auto& slot : tab.slots)
        EXPECT_EQ(slot->gear(), nullptr);
    EXPECT_EQ(fightContext().gloGearBuff.团队生命, 0);
}

TEST_F(GearTest, EquippingIntoAnOccupiedSlotSendsTheFormerPieceBackAndMovesTheBonusByTheDifference)
{
    // The last two arguments are the life and output that the piece adds to the team. The
    // references are held while more pieces are added, which requires that adding leaves the
    // earlier pieces in place.
    Gear& first = own("主手1", ItemRarity::Uncommon, 30, 10);
    Gear& second = own("主手2", ItemRarity::Rare, 50, 4);
    // This armour sits in a different slot from the weapons, so its 7 life stays in the sum
    // throughout the swap.
    own("护甲1", ItemRarity::Uncommon, 7, 0).IsEquipped = true;
    GearListManage& tab = openTab();
    tab.Pub_GearPutOn(first);
    // 7 from the armour plus 30 from the first weapon.
    EXPECT_EQ(fightContext().gloGearBuff.团队生命, 37);
    tab.Pub_GearPutOn(second);
    EXPECT_FALSE(first.IsEquipped);
    EXPECT_TRUE(second.IsEquipped);
    // 37 - 30 + 50 = 57 life; output goes from 10 to 4 in the same way, so nothing of the former
    // weapon remains in the sum.
    EXPECT_EQ(fightContext().gloGearBuff.团队生命, 57);
    EXPECT_EQ(fightContext().gloGearBuff.团队输出, 4);
    // The bag holds the first weapon again, padded to 20 cells.
    EXPECT_EQ(cellsUnder(tab.装备itemList), 20);
    // The first weapon is the only unworn piece, so it takes the first cell. The check compares
    // addresses: the cell must refer to the inventory's own piece, not to a copy.
    const auto* cell = tab.装备itemList->child(0).get<PrefGearItem>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->item(), &first);
    // Counted in the record that saved() returns: the armour and the second weapon. Three would
    // mean that the first weapon had kept its mark.
    const PlayerData after = saved();
    const auto worn = std::ranges::count_if(after.gearInventory.itemList, [](const Gear& g) { return g.IsEquipped; });
    EXPECT_EQ(worn, 2);
}

TEST_F(GearTest, TwoPiecesMarkedWornForOneSlotLeaveTheLaterOneWorn)
{
    Gear& earlier = own("鞋1");
    Gear& later = own("鞋2");
    // Two worn marks for one slot contradict each other. Opening the tab settles it in favour of
    // the piece added later and takes the mark off the other, so the slot and the marks agree
    // again.
    earlier.IsEquipped = true;
    later.IsEquipped = true;
    GearListManage& tab = openTab();
    EXPECT_EQ(tab.slots[4]->gear(), &later);
    EXPECT_FALSE(earlier.IsEquipped);
}

TEST_F(GearTest, DismantlingWhileAPieceIsWornKeepsTheSlotOnTheRightPiece)
{
    // The inventory moves its pieces when one is removed: the slot must follow its piece, not a place in memory.
    Gear& spare = own("主手1");
    // Added after the spare, so removing the spare shifts this piece.
    Gear& worn = own("主手3", ItemRarity::Rare, 40, 0);
    worn.IsEquipped = true;
    GearListManage& tab = openTab();
    // From here on neither reference is used, since the removal moves the pieces; the checks go
    // through the slot and compare ids.
    player().gearInventory.RemoveItem(spare.uuid);
    // The refresh ties the slot to its piece again and recomputes the bonus from the pieces still
    // worn.
    tab.Pub_RefrAll();
    ASSERT_NE(tab.slots[0]->gear(), nullptr);
    EXPECT_EQ(tab.slots[0]->gear()->id, "主手3");
    EXPECT_EQ(fightContext().gloGearBuff.团队生命, 40);
}

// Adds the two panels that a click on a piece can open, with only the labels that these checks
// read.
class GearClickTest : public GearTest {
protected:
    void SetUp() override
    {
        GearTest::SetUp();
        info = &world().createObject("info").add<Panel_GearInfo>();
        compare = &world().createObject("compare").add<Panel_GearInfo_Change>();
        // Starts hidden, so finding it active later can only be the result of a click.
        compare->object().setActive(false);
        auto& button = world().createObject("button", &info->object()).add<Label>();
        info->text_BtnText = button;
        info->view.text_副标题 = world().createObject("subtitle", &info->object()).add<Label>();
    }

    Panel_GearInfo* info = nullptr;
    Panel_GearInfo_Change* compare = nullptr;
};

TEST_F(GearClickTest, APieceOpensTheInformationOrTheComparePanelByWhatItsSlotHolds)
{
    // The three pieces cover the three cases: one that is worn, one whose slot is taken by another
    // piece, and one whose slot is empty.
    Gear& worn = own("副手1");
    worn.IsEquipped = true;
    Gear& spare = own("副手2");
    Gear& ring = own("戒指3");
    GearListManage& tab = openTab();
    // The panels can be attached only now, because the tab does not exist before openTab.
    tab.panel_gearInfo = *info;
    tab.panel_gearInfo_change = *compare;

    // A piece that is already worn opens the information panel, with the button offering to
    // strengthen it.
    tab.Pub_GearClickItem(&worn);
    EXPECT_TRUE(info->object().activeSelf());
    EXPECT_EQ(info->text_BtnText->text, "强化");
    info->Btn_Close();

    // No ring is worn, so there is nothing to compare with: the same panel opens, but its button
    // now offers to wear the piece.
    tab.Pub_GearClickItem(&ring);
    EXPECT_EQ(info->text_BtnText->text, "装备");
    EXPECT_EQ(info->view.text_副标题->text, "30级装备");
    EXPECT_FALSE(compare->object().activeSelf());
    info->Btn_PutOn();
    EXPECT_TRUE(ring.IsEquipped);

    // The off-hand slot is held by the other piece, so the compare panel opens; confirming there
    // swaps the two worn marks.
    tab.Pub_GearClickItem(&spare);
    EXPECT_TRUE(compare->object().activeSelf());
    compare->Btn_PutOn();
    EXPECT_TRUE(spare.IsEquipped);
    EXPECT_FALSE(worn.IsEquipped);
}

TEST_F(GearTest, TheMaterialBagLeavesOutGoldAndDiamonds)
{
    // The currencies go in before the stone, so they would take the first cells if the bag listed
    // them.
    player().itemInventory.AddItem("金币", 5);
    player().itemInventory.AddItem("钻石", 5);
    player().itemInventory.AddItem("强化石", 3);
    GearListManage& tab = openTab();
    const auto* first = tab.材料itemList->child(0).get<PrefItem>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->item, nullptr);
    EXPECT_EQ(first->item->id, "强化石");
    // The second cell exists as padding and carries no item, so code that walks the bag must
    // expect null here.
    EXPECT_EQ(tab.材料itemList->child(1).get<PrefItem>()->item, nullptr);
}

TEST_F(GearTest, ACellOnARewardPanelOpensNothingAndABagCellOpensTheItemPanel)
{
    GearListManage& tab = openTab();
    auto& panel = world().createObject("itemInfo").add<Panel_ItemInfo>();
    panel.object().setActive(false);
    tab.panel_材料Info = panel;
    auto& cell = world().createObject("cell").add<PrefItem>();
    // The last argument marks a cell on a reward panel, whose click does nothing. Filling the same
    // cell again with false shows that each Setup replaces the flag.
    cell.Setup(findItem("强化石"), 2, true);
    cell.Btn_Click();
    EXPECT_FALSE(panel.object().activeSelf());
    cell.Setup(findItem("强化石"), 2, false);
    cell.Btn_Click();
    EXPECT_TRUE(panel.object().activeSelf());
    EXPECT_EQ(panel.item->id, "强化石");
}

TEST_F(GearTest, AShardShowsItsHerosPortraitOnceHoweverOftenTheCellIsFilled)
{
    auto& cell = world().createObject("cell").add<PrefItem>();
    cell.image_icon = world().createObject("icon", &cell.object()).add<Image>();
    cell.text_count = world().createObject("count", &cell.object()).add<Label>();
    GameObject& holder = world().createObject("skelUI父节点", &cell.object());
    cell.skelUI父节点 = holder;
    // Works on a copy of the catalogue entry, so the changed id and the shard flag do not reach
    // other users of that entry.
    Item shard = *findItem("英雄碎片");
    shard.id = "Hero_002";
    shard.isHero碎片 = true;
    const auto shown = std::make_shared<const Item>(shard);
    cell.Setup(shown, 12, true);
    // The second fill happens before any step, when the first portrait may still be waiting for
    // destruction. After the step exactly one portrait may remain.
    cell.Setup(shown, 12, true);
    world().step();
    EXPECT_EQ(holder.childCount(), 1);
    EXPECT_FALSE(cell.image_icon->object().activeSelf());
    EXPECT_EQ(cell.text_count->text, "12");
    // An ordinary item must undo both effects of the shard: the portrait goes and the flat icon
    // comes back.
    cell.Setup(findItem("强化石"), 3, false);
    world().step();
    EXPECT_EQ(holder.childCount(), 0);
    EXPECT_TRUE(cell.image_icon->object().activeSelf());
}

TEST_F(GearTest, TheGearBonusHoldsFromTheHubsLoadWithoutTheTab)
{
    own("护腿1", ItemRarity::Rare, 12, 3).IsEquipped = true;
    // Cleared by hand, so the 12 and 3 can only come from adding the component; neither a world
    // step nor the tab is involved.
    fightContext().gloGearBuff = {};
    world().createObject("canvas").add<GearBonusAtLoad>();
    EXPECT_EQ(fightContext().gloGearBuff.团队生命, 12);
    EXPECT_EQ(fightContext().gloGearBuff.团队输出, 3);
}

TEST_F(GearTest, TheTestChestIsClaimedAndGrantsGearTotemsAndCurrencies)
{
    // The starting gold is read first, so the check covers only the 2000 that the two openings add
    // together.
    const int gold = player().gold;
    const ChestGrant first = openTestChest(player());
    const ChestGrant second = openTestChest(player());
    EXPECT_EQ(first.gearUuids.size(), 4u);
    EXPECT_NE(first.gearUuids, second.gearUuids);
    EXPECT_EQ(player().gearInventory.GetAllItems("图腾").size(), 2u);
    EXPECT_EQ(player().gold, gold + 2000);
    // The chest id is entered once per opening, so a repeated claim shows up as a duplicate in the
    // list.
    EXPECT_EQ(std::ranges::count(player().useChestsID, "Chest1-1"), 2);
}

TEST(GearInfoTextTest, RarityBarsAndSubtitles)
{
    Gear gear = *createGear("主手3", false);
    gear.itemRarity = ItemRarity::Red;
    EXPECT_EQ(getTop品质条Path(gear), "0UI/Fight/#通用弹窗/品质条@5");
    gear.itemRarity = ItemRarity::Common;
    EXPECT_EQ(getTop品质条Path(gear), "");
    EXPECT_EQ(rarityBarPath(ItemRarity::NULL_), "");
}

} // namespace
} // namespace zorvak
