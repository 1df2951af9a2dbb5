/*
 * Keeps one process-wide list, filled from a fixed table on first use and guarded by a flag of its
 * own. Look-ups go through `pzItems`, which fills the list when the flag is unset.
 */
#include "game/data/pz_item.h"

#include "platform/log.h"

#include <algorithm>
#include <array>

namespace zorvak {

namespace {

struct PZItemRow {
    std::string_view code;
    std::string_view name;
    int rare;
    std::string_view type;
};

constexpr std::string_view sharedIcon = "Icon/Item/GoldCion";

constexpr std::array<PZItemRow, 3> rows = {{
    {.code = "金币", .name = "金币", .rare = 0, .type = "货币"},
    {.code = "经验", .name = "能量", .rare = 0, .type = "资源"},
    {.code = "技能种子", .name = "技能种子", .rare = 1, .type = "材料"},
}};

std::vector<PZItem>& itemList()
{
    static std::vector<PZItem> items;
    return items;
}

bool& itemsInited()
{
    static bool inited = false;
    return inited;
}

} // namespace

void initPZItems()
{
    // Without this check a second call would append the rows again.
    if (itemsInited()) {
        logInfo("物品已初始化，无需重复执行");
        return;
    }
    auto& list = itemList();
    list.reserve(list.size() + std::size(rows));
    for (const auto& row : rows) {
        list.push_back({.Code = std::string(row.code),
                        .ItemName = std::string(row.name),
                        .Rare = row.rare,
                        .PlayItemType = std::string(row.type),
                        .IconPath = std::string(sharedIcon),
                        .IsPlayerItem = true});
    }
    itemsInited() = true;
}

void resetPZItems()
{
    // List and flag must be reset together, or later look-ups would find an empty list. Pointers
    // from `findPZItem` and references to entries end here.
    itemList().clear();
    itemsInited() = false;
}

const std::vector<PZItem>& pzItems()
{
    if (!itemsInited())
        initPZItems();
    return itemList();
}

const PZItem* findPZItem(std::string_view code)
{
    if (code.empty()) {
        logWarning("物品Code不能为空！");
        return nullptr;
    }
    const auto& items = pzItems();
    // Matches the code, not the shown name: "经验" finds the entry named "能量", while "能量" finds
    // nothing.
    auto item = std::ranges::find(items, code, &PZItem::Code);
    return item == items.end() ? nullptr : &*item;
}

} // namespace zorvak
