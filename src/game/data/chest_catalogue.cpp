/*
 * Expands a few compact rows into the chests of all 14 maps, once, and hands out pointers into
 * that one table. The first lookup runs chestOf for each map and index, which takes its counts
 * from rowOf and sets every drop to 100 percent; later lookups only search. Map and chest numbers
 * count from 1, the arrays behind them from 0.
 */
#include "game/data/chest_catalogue.h"

#include "platform/log.h"

#include <fmt/format.h>

#include <array>
#include <map>

namespace zorvak {

namespace {

constexpr int mapCount = 14;
constexpr int chestsPerMap = 3;
constexpr int certain = 100;

struct ChestCounts {
    int diamonds;
    int scrolls;
    int gold;
};

struct MapChestRow {
    std::array<ChestCounts, chestsPerMap> chests;
    // Stays empty for the maps that use laterMaps, so their chests carry no claim text.
    std::array<std::string_view, chestsPerMap> info = {"", "", ""};
};

constexpr ChestCounts plainChest = {.diamonds = 30, .scrolls = 5, .gold = 1000};
constexpr MapChestRow laterMaps = {.chests = {plainChest, plainChest, {.diamonds = 60, .scrolls = 5, .gold = 1500}}};

// clang-format off
constexpr std::array<MapChestRow, 3> firstMaps = {{
    {.chests = {{{.diamonds = 30, .scrolls = 2, .gold = 1000}, {.diamonds = 30, .scrolls = 3, .gold = 1000}, {.diamonds = 60, .scrolls = 5, .gold = 1000}}}, .info = {"通关第3关可领取", "通关第6关可领取", "通关第9关可领取"}},
    {.chests = {{plainChest, plainChest, {.diamonds = 60, .scrolls = 5, .gold = 2000}}}, .info = {"通关第13关可领取", "通关第16关可领取", "通关第19关可领取"}},
    {.chests = {{plainChest, plainChest, {.diamonds = 60, .scrolls = 5, .gold = 2000}}}, .info = {"通关第23关可领取", "通关第26关可领取", "通关第29关可领取"}},
}};
// clang-format on

struct TestDrop {
    std::string_view id;
    int count;
    bool isGear = false;
};

constexpr std::array<TestDrop, 11> testDrops = {{
    {.id = "钻石", .count = 100},
    {.id = "金币", .count = 1000},
    {.id = "主手6", .count = 1, .isGear = true},
    {.id = "副手6", .count = 1, .isGear = true},
    {.id = "护甲6", .count = 1, .isGear = true},
    {.id = "图腾_武器", .count = 2, .isGear = true},
    {.id = "战士升级书", .count = 10},
    {.id = "射手升级书", .count = 10},
    {.id = "法师升级书", .count = 10},
    {.id = "刺客升级书", .count = 10},
    {.id = "辅助升级书", .count = 10},
}};

// Maps 1 to 3 have a row of their own and any higher number gets the shared one: map 3 reads
// firstMaps[2], map 4 laterMaps. The number must be at least 1.
const MapChestRow& rowOf(int mapNumber)
{
    return mapNumber <= static_cast<int>(firstMaps.size()) ? firstMaps[static_cast<std::size_t>(mapNumber - 1)]
                                                           : laterMaps;
}

Chest chestOf(int mapNumber, int index)
{
    const auto& row = rowOf(mapNumber);
    const auto& counts = row.chests[static_cast<std::size_t>(index - 1)];
    Chest chest;
    chest.Id = fmt::format("Chest{}-{}", mapNumber, index);
    chest.MapId = std::to_string(mapNumber);
    chest.ChestIndex = index;
    chest.info = std::string(row.info[static_cast<std::size_t>(index - 1)]);
    chest.dropItems = {
        BossDropItem::Create("钻石", counts.diamonds, certain),
        BossDropItem::Create("升级卷轴", counts.scrolls, certain),
        BossDropItem::Create("金币", counts.gold, certain),
    };
    return chest;
}

const std::map<std::string, MapChests, std::less<>>& chestTable()
{
    // Built on the first call and not changed afterwards, which keeps the pointers given out by
    // findChests valid until the program exits.
    static const auto table = [] {
        std::map<std::string, MapChests, std::less<>> chests;
        for (int map = 1; map <= mapCount; ++map) {
            auto& list = chests[std::to_string(map)];
            for (int index = 1; index <= chestsPerMap; ++index)
                list.push_back(std::make_shared<const Chest>(chestOf(map, index)));
        }
        return chests;
    }();
    return table;
}

} // namespace

const MapChests* findChests(std::string_view mapId)
{
    // The transparent std::less<> lets a string_view be searched without building a string. The
    // match is by exact text, so "01" does not find map 1.
    auto place = chestTable().find(mapId);
    if (place == chestTable().end()) {
        logWarning("获取宝箱失败=> {}", mapId);
        return nullptr;
    }
    return &place->second;
}

Chest testChest()
{
    // Keeps the id, map and claim text of the first chest and swaps only the drops; chestOf
    // returns a fresh object, so the shared chest stays as it is.
    Chest chest = chestOf(1, 1);
    chest.dropItems.clear();
    for (const auto& drop : testDrops) {
        chest.dropItems.push_back(drop.isGear ? BossDropItem::CreateGear(drop.id, drop.count, certain)
                                              : BossDropItem::Create(drop.id, drop.count, certain));
    }
    return chest;
}

// Runs on without gaps across maps: map 1 gives 1 to 3, map 2 starts at 3 * 2 - 3 + 1 = 4, and map
// 14 ends at 42.
int chestClaimStage(int mapNumber, int chestIndex)
{
    return chestsPerMap * mapNumber - chestsPerMap + chestIndex;
}

} // namespace zorvak
