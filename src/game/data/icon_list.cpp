/*
 * Folds the item and gear catalogues and the rarity frames into one list keyed by picture path.
 * itemIconEntries passes each path and name to addName, which alone decides whether the path opens
 * an entry or extends one, so entries stand in order of first appearance.
 */
#include "game/data/icon_list.h"

#include "game/data/gear_catalogue.h"
#include "game/data/item_catalogue.h"
#include "game/data/rarity_frame.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace zorvak {

namespace {

constexpr std::string_view nameSeparator = "、";

// Paired with rarityNames by index; Common and NULL_ have no place in it.
constexpr std::array<ItemRarity, 5> framedRarities = {ItemRarity::Uncommon, ItemRarity::Rare, ItemRarity::Epic,
                                                      ItemRarity::Legendary, ItemRarity::Red};
constexpr std::array<std::string_view, 5> rarityNames = {"优秀", "稀有", "史诗", "传说", "至宝"};

void addName(std::vector<IconEntry>& entries, const std::string& path, std::string_view name)
{
    // 英雄碎片 has the picture of 金币, so the items give one entry, 金币、英雄碎片.
    auto entry = std::ranges::find(entries, path, &IconEntry::path);
    if (entry == entries.end()) {
        entries.push_back({.path = path, .name = std::string(name)});
        return;
    }
    entry->name += nameSeparator;
    entry->name += name;
}

} // namespace

std::vector<IconEntry> itemIconEntries()
{
    std::vector<IconEntry> entries;
    for (const auto& item : itemCatalogue().records())
        addName(entries, item->iconPath, item->name);
    for (const auto& gear : gearCatalogue().records())
        addName(entries, gear->iconPath, gear->nickName);
    for (std::size_t i = 0; i < framedRarities.size(); ++i)
        addName(entries, colouredFramePath(framedRarities[i]), fmt::format("{}框", rarityNames[i]));
    addName(entries, std::string(emptyFramePath), "空格");
    return entries;
}

} // namespace zorvak
