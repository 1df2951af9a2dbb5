/*
 * Works out what a level costs and takes the payment, touching only the record and hero handed in.
 * Both buying functions finish their checks before the first deduction, and buyHeroLevel takes its
 * figures from heroLevelCost, so a price shown from there is the price charged.
 */
#include "game/menu/heroes/hero_level_up.h"

#include "game/data/hero_growth.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvak {

HeroLevelCost heroLevelCost(const PlayerData& record, const HeroData& hd)
{
    return {.scrollsHave = record.itemInventory.GetItemCount(std::string(kUpgradeScroll)),
            .scrollsNeed = heroLevelUpScrolls(hd.Lv),
            .shardsHave = hd.碎片Count,
            .shardsNeed = heroLevelUpShards(hd.Lv)};
}

std::string costLine(int have, int need)
{
    // Holding exactly the need is enough: 5 of 5 is green, 4 of 5 red.
    const std::string_view colour = have < need ? "#D37861" : "#587A24";
    return fmt::format("<color={}>{}</color>/<color=#665647>{}</color>", colour, have, need);
}

std::string_view levelUpMessage(LevelUpAnswer answer)
{
    switch (answer) {
    case LevelUpAnswer::ShortOfScrolls:
        return "升级材料不足";
    case LevelUpAnswer::ShortOfShards:
        return "英雄碎片不足";
    case LevelUpAnswer::AtCap:
        return "已达等级上限";
    case LevelUpAnswer::Raised:
        break;
    }
    return {};
}

LevelUpAnswer buyHeroLevel(PlayerData& record, HeroData& hd)
{
    const HeroLevelCost cost = heroLevelCost(record, hd);
    if (cost.scrollsHave < cost.scrollsNeed)
        return LevelUpAnswer::ShortOfScrolls;
    if (cost.shardsHave < cost.shardsNeed)
        return LevelUpAnswer::ShortOfShards;
    // Level 14 is the last that can be left; at 15 the hero stays, whatever the player holds.
    if (hd.Lv >= kHeroLevelCap)
        return LevelUpAnswer::AtCap;
    if (cost.scrollsNeed > 0)
        record.itemInventory.RemoveItem(std::string(kUpgradeScroll), cost.scrollsNeed);
    hd.碎片Count -= cost.shardsNeed;
    hd.Lv += 1;
    // The search keeps a name from being entered twice, as this runs on each raise and not just on
    // the one from level 0.
    if (std::find(record.HeroNames.begin(), record.HeroNames.end(), hd.HeroCode) == record.HeroNames.end())
        record.HeroNames.push_back(hd.HeroCode);
    return LevelUpAnswer::Raised;
}

bool buySquadLevel(PlayerData& record, HeroData& hd)
{
    // The price follows the level being left, so it is read before Lv changes.
    const int cost = heroLevelUpEnergy(hd.Lv);
    if (record.energy < cost)
        return false;
    record.energy -= cost;
    hd.Lv += 1;
    return true;
}

} // namespace zorvak
