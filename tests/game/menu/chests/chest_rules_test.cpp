/*
 * Checks how a chest's state follows from campaign progress and the list of claimed ids, and what
 * opening a chest pays into a record. Opening adds the chest's id to the list that the state check
 * reads, which is what keeps it from being claimable again. Plain records are enough here, without
 * a scene.
 */
#include "game/menu/chests/chest_rules.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

// One state is expected per cell, in cell order. A case that leaves out claimed starts with no
// chest taken.
struct StateCase {
    int progress;
    int mapNumber;
    std::vector<std::string> claimed;
    std::array<const char*, 3> states;
};

TEST(ChestRules, EachChestOpensWithItsStageAndStaysClaimed)
{
    using namespace chest_state;
    // Each cell belongs to one stage of its map. Map 2 begins at stage 4, so progress 5 opens its
    // first two chests and leaves the third locked. A claimed id outranks progress, even at 0.
    const std::vector<StateCase> cases = {
        {.progress = 3, .mapNumber = 1, .states = {kClaimable, kClaimable, kClaimable}},
        {.progress = 3, .mapNumber = 2, .states = {kLocked, kLocked, kLocked}},
        {.progress = 5, .mapNumber = 2, .states = {kClaimable, kClaimable, kLocked}},
        {.progress = 0, .mapNumber = 1, .claimed = {"Chest1-1"}, .states = {kClaimed, kLocked, kLocked}},
    };
    for (const StateCase& row : cases) {
        PlayerData record;
        record.playerCampStageData.普通关卡通关进度 = row.progress;
        record.useChestsID = row.claimed;
        const MapChests& chests = *findChests(std::to_string(row.mapNumber));
        for (int cell = 0; cell < 3; ++cell)
            EXPECT_EQ(chestCellState(*chests[static_cast<std::size_t>(cell)], row.mapNumber, cell, record),
                      row.states[static_cast<std::size_t>(cell)])
                << "progress " << row.progress << " map " << row.mapNumber << " cell " << cell;
    }
    // Cell 3 lies past the last cell, and the answer is a very high threshold rather than an
    // error.
    EXPECT_EQ(chestThreshold(1, 3), 9999);
}

TEST(ChestRules, OpeningRecordsTheChestAndPaysEveryDrop)
{
    PlayerData record;
    const Chest& first = *findChests("1")->at(0);
    const std::vector<ChestReward> cells = openChest(first, record);
    EXPECT_EQ(record.useChestsID, std::vector<std::string>{"Chest1-1"});
    // A new record starts with 1000 diamonds and 1000 gold, and the drops are added to that.
    EXPECT_EQ(record.diamond, 1000 + 30);
    EXPECT_EQ(record.gold, 1000 + 1000);
    EXPECT_EQ(record.itemInventory.GetItemCount("升级卷轴"), 2);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].item->id, "钻石");
    EXPECT_EQ(cells[0].count, 30);
}

TEST(ChestRules, TheTestChestGivesGearAndItsTipMakesNone)
{
    PlayerData record;
    const Chest chest = testChest();
    // The tip is built before the chest is opened, so the empty gear bag checked below proves that
    // its sample piece is never stored.
    const auto tip = chestTip(chest);
    ASSERT_EQ(tip.size(), 3u);
    EXPECT_TRUE(tip[2].has_value());
    ASSERT_TRUE(tip[2]->gear);
    EXPECT_EQ(tip[2]->gear->itemRarity, ItemRarity::Common);
    EXPECT_TRUE(record.gearInventory.itemList.empty());
    openChest(chest, record);
    EXPECT_EQ(record.gearInventory.itemList.size(), 4u);
    EXPECT_EQ(record.itemInventory.GetItemCount("战士升级书"), 10);
    // The test chest carries the same id as the first chest of map 1, so opening it marks that one
    // as claimed too.
    EXPECT_EQ(record.useChestsID, std::vector<std::string>{"Chest1-1"});
}

} // namespace
} // namespace zorvak
