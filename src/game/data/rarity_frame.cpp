/*
 * Builds frame paths from rarities; gear handles `Common` itself, then shares the coloured frames
 * with items.
 */
#include "game/data/rarity_frame.h"

#include <fmt/format.h>

namespace zorvak {

namespace {

constexpr std::string_view framePrefix = "0UI/Fight/#通用弹窗/item@";

} // namespace

std::string colouredFramePath(ItemRarity rarity)
{
    // The enum's numeric value becomes part of the path, so renumbering `ItemRarity` would select
    // other pictures.
    int number = static_cast<int>(rarity);
    if (number < static_cast<int>(ItemRarity::Uncommon) || number > static_cast<int>(ItemRarity::Red))
        return {};
    return fmt::format("{}{}", framePrefix, number);
}

std::string framePathOf(const Gear& gear)
{
    if (gear.itemRarity == ItemRarity::Common)
        return std::string(emptyFramePath);
    return colouredFramePath(gear.itemRarity);
}

std::string framePathOf(const Item& item)
{
    return colouredFramePath(item.itemRarity);
}

} // namespace zorvak
