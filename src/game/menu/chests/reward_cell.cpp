/*
 * Builds the cell views by value; the two overloads differ in that an item can borrow a hero's
 * picture and carries a count.
 */
#include "game/menu/chests/reward_cell.h"

#include "game/core/catalogue/hero_catalogue.h"
#include "game/data/rarity_frame.h"

namespace zorvak {

RewardCellView rewardCellOf(const Item& item, int count)
{
    // The item's own picture stays as the fallback when the hero catalogue has no entry for its
    // id.
    std::string icon = item.iconPath;
    if (item.isHero碎片)
        if (const auto hero = heroModels().find(item.id))
            icon = hero->IconPath;
    return {.iconPath = icon, .framePath = framePathOf(item), .countText = std::to_string(count), .name = item.name};
}

RewardCellView rewardCellOf(const Gear& gear)
{
    return {.iconPath = gear.iconPath, .framePath = framePathOf(gear), .countText = {}, .name = gear.nickName};
}

} // namespace zorvak
