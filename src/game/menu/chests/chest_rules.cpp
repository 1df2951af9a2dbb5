/*
 * Decides a chest's state and its contents from the chest tables, the record and a random source.
 * Opening changes the record handed in but does not save it, while the tip takes no record and so
 * can grant nothing. Both roll each drop in the same way, yet opening lists only the hits and the
 * tip keeps a place for each miss.
 */
#include "game/menu/chests/chest_rules.h"

#include "game/data/gear_catalogue.h"
#include "platform/log.h"

#include <algorithm>

namespace zorvak {

namespace {

constexpr int kRowCells = 3;
// Progress below this value reads as locked.
constexpr int kNeverClaimable = 9999;
constexpr int kRollRange = 10000;
constexpr std::size_t kTipCells = 3;

bool rolls(int percent, Random& source)
{
    // The remainder runs from 0 to 99, so 100 percent always hits and 0 never does. At 30 percent
    // a draw of 4729 leaves 29 and hits, while 4730 leaves 30 and misses.
    return source.range(0, kRollRange) % 100 < percent;
}

void grantItem(const Item& item, int count, PlayerData& record)
{
    // The two currencies are recognised by item id and go to the purse counters; they never enter
    // the bag.
    if (item.id == "钻石")
        record.diamond += count;
    else if (item.id == "金币")
        record.gold += count;
    else
        record.itemInventory.AddItem(item.id, count);
}

} // namespace

int chestThreshold(int mapNumber, int cellIndex)
{
    if (cellIndex < 0 || cellIndex >= kRowCells)
        return kNeverClaimable;
    // Cells count from 0 here but from 1 in chestClaimStage, so the third cell asks for 3.
    return chestClaimStage(mapNumber, cellIndex + 1);
}

std::string chestCellState(const Chest& chest, int mapNumber, int cellIndex, const PlayerData& record)
{
    // Tested before the progress, which would still call an opened chest claimable.
    if (std::ranges::find(record.useChestsID, chest.Id) != record.useChestsID.end())
        return chest_state::kClaimed;
    const int progress = record.playerCampStageData.普通关卡通关进度;
    // Reaching the threshold is enough: with a threshold of 10, progress 9 is locked and 10 is
    // claimable.
    return progress < chestThreshold(mapNumber, cellIndex) ? chest_state::kLocked : chest_state::kClaimable;
}

std::vector<ChestReward> openChest(const Chest& chest, PlayerData& record, Random& source)
{
    record.useChestsID.push_back(chest.Id);
    std::vector<ChestReward> cells;
    for (const BossDropItem& drop : chest.dropItems) {
        logInfo("bossDropItem {}", drop.dropPer);
        // An empty drop is skipped before the roll and draws no random number. The gear branch
        // below relies on this test, as it reads drop.gear unchecked.
        if (drop.isEmpty() || !rolls(drop.dropPer, source))
            continue;
        if (!drop.item) {
            logInfo("创建装备 - {}", drop.gear->nickName);
            std::optional<Gear> piece = createGear(drop.gear->id, true);
            if (!piece)
                continue;
            // The bag has to get the piece before the next line moves it away.
            record.gearInventory.AddItem(*piece);
            cells.push_back({.gear = std::move(piece)});
            continue;
        }
        logInfo("创建材料 - {}", drop.item->name);
        cells.push_back({.item = drop.item, .count = drop.dropCount});
        grantItem(*drop.item, drop.dropCount, record);
    }
    return cells;
}

std::vector<std::optional<ChestReward>> chestTip(const Chest& chest, Random& source)
{
    std::vector<std::optional<ChestReward>> cells;
    for (std::size_t k = 0; k < std::min(kTipCells, chest.dropItems.size()); ++k) {
        const BossDropItem& drop = chest.dropItems[k];
        if (drop.isEmpty() || !rolls(drop.dropPer, source)) {
            // Holds the place of a missed drop, so the following ones keep their cells.
            cells.emplace_back();
            continue;
        }
        if (drop.item) {
            cells.emplace_back(ChestReward{.item = drop.item, .count = drop.dropCount});
            continue;
        }
        std::optional<Gear> piece = createGear(drop.gear->id, true);
        if (!piece) {
            cells.emplace_back();
            continue;
        }
        // Overrides the rarity of this throwaway piece only; the opened chest creates its own.
        piece->itemRarity = ItemRarity::Common;
        cells.emplace_back(ChestReward{.gear = std::move(piece)});
    }
    return cells;
}

} // namespace zorvak
