/*
 * Looks up hero records in the loaded player record, applies the level curve and describes food
 * items. Both lookups search first and share one creation step, which also saves. Adding
 * experience touches just the record handed in, so saving it is up to the caller.
 */
#include "game/core/progress/hero_data_manage.h"

#include "game/core/log/mono_base.h"
#include "game/core/state/game_man.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace zorvak {

namespace {

constexpr double kFirstLevelNeed = HeroData::kFirstLevelNeed;

// The name is both the key that items are matched by and the end of the icon path.
struct FoodRow {
    std::string_view name;
    int exp = 0;
};

constexpr std::array<FoodRow, 5> kFoods = {{
    {.name = "苹果", .exp = 25},
    {.name = "榴莲", .exp = 50},
    {.name = "橙子", .exp = 25},
    {.name = "可乐", .exp = 40},
    {.name = "咖啡", .exp = 60},
}};

constexpr std::string_view kFoodIconFolder = "Icon/Item/item";

HeroData* existing(PlayerData& data, std::string_view heroName)
{
    for (HeroData& hero : data.heroDataList)
        if (hero.HeroCode == heroName)
            return &hero;
    return nullptr;
}

HeroData& created(PlayerData& data, std::string_view heroName)
{
    HeroData hero;
    hero.HeroCode = std::string(heroName);
    hero.MaxExp = HeroData::kFirstLevelNeed;
    MonoBase::P2(fmt::format("HeroCode :   {}", heroName));
    data.heroDataList.push_back(std::move(hero));
    // Taken after the append, so it refers to the stored record and not to the local one, which
    // has been moved from.
    HeroData& added = data.heroDataList.back();
    GameMan::Instance().UpdatePlayer();
    return added;
}

} // namespace

HeroData& HeroDataManage::FindHeroData(std::string_view heroName)
{
    PlayerData& data = GameMan::Instance().record();
    if (HeroData* hero = existing(data, heroName))
        return *hero;
    MonoBase::P2("没找到数据, new一个");
    return created(data, heroName);
}

HeroData* HeroDataManage::FindHeroData(const HeroModel& heroModel)
{
    PlayerData& data = GameMan::Instance().record();
    if (HeroData* hero = existing(data, heroModel.HeroName))
        return hero;
    MonoBase::P2("没找到数据, new一个");
    const bool owned =
        std::find(data.HeroNames.begin(), data.HeroNames.end(), heroModel.HeroName) != data.HeroNames.end();
    // Ownership matters only for making a record: one that already exists was returned above
    // without this test.
    if (!owned)
        return nullptr;
    return &created(data, heroModel.HeroName);
}

int HeroDataManage::experienceToLeave(int lv)
{
    // Worked out as a double so that high levels cannot overflow: level 3 needs 100 × 4 = 400,
    // level 25 needs 1,677,721,600, and level 26 would need 3,355,443,200, which is capped to the
    // largest int.
    const double need = kFirstLevelNeed * std::pow(2.0, lv - 1);
    if (need >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(need);
}

HeroData& HeroDataManage::AddExp(HeroData& heroData, int exp)
{
    MonoBase::P2("AddExp");
    heroData.CurExp += exp;
    // From level 1 with 0 experience, adding 350 pays 100 and then 200, ending at level 3 with 50
    // of 400. MaxExp is set anew on each pass, so it fits the level on return even when no level
    // is gained.
    while (true) {
        heroData.MaxExp = experienceToLeave(heroData.Lv);
        if (heroData.CurExp < heroData.MaxExp)
            return heroData;
        heroData.CurExp -= heroData.MaxExp;
        heroData.Lv += 1;
    }
}

PlayerItemInfo HeroDataManage::GetPlayerItemInfo(std::string_view itemName)
{
    // The type is preset to food, so an unknown name still comes back as food, but with no icon
    // and 0 experience.
    return GetPlayerItemInfo(
        PlayerItem{.itemName = std::string(itemName), .itemCount = 1, .itemType = std::string(kFoodType)});
}

PlayerItemInfo HeroDataManage::GetPlayerItemInfo(const PlayerItem& item)
{
    PlayerItemInfo info{.itemName = item.itemName, .itemCount = item.itemCount, .itemType = item.itemType};
    // An item outside the table keeps its own type; a match overrides it with the food type.
    for (const FoodRow& food : kFoods) {
        if (food.name != item.itemName)
            continue;
        info.foodExp = food.exp;
        info.iconImagePath = fmt::format("{}{}", kFoodIconFolder, food.name);
        info.itemType = std::string(kFoodType);
    }
    return info;
}

} // namespace zorvak
