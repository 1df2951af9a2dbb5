#include "game/core/progress/hero_data_manage.h"

#include "game/core/log/mono_base.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace zorvak {

namespace {

constexpr double kFirstLevelNeed = HeroData::kFirstLevelNeed;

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

PlayerData& record()
{
    const std::shared_ptr<PlayerData>& data = GameMan::Instance().playData;
    if (!data)
        throw std::logic_error("hero progress asked for before the player record was loaded");
    return *data;
}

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
    HeroData& added = data.heroDataList.back();
    GameMan::Instance().UpdatePlayer();
    return added;
}

} // namespace

HeroData& HeroDataManage::FindHeroData(std::string_view heroName)
{
    PlayerData& data = record();
    if (HeroData* hero = existing(data, heroName))
        return *hero;
    MonoBase::P2("没找到数据, new一个");
    return created(data, heroName);
}

HeroData* HeroDataManage::FindHeroData(const HeroModel& heroModel)
{
    PlayerData& data = record();
    if (HeroData* hero = existing(data, heroModel.HeroName))
        return hero;
    MonoBase::P2("没找到数据, new一个");
    const bool owned =
        std::find(data.HeroNames.begin(), data.HeroNames.end(), heroModel.HeroName) != data.HeroNames.end();
    if (!owned)
        return nullptr;
    return &created(data, heroModel.HeroName);
}

int HeroDataManage::experienceToLeave(int lv)
{
    const double need = kFirstLevelNeed * std::pow(2.0, lv - 1);
    if (need >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(need);
}

HeroData& HeroDataManage::AddExp(HeroData& heroData, int exp)
{
    MonoBase::P2("AddExp");
    heroData.CurExp += exp;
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
    return GetPlayerItemInfo(
        PlayerItem{.itemName = std::string(itemName), .itemCount = 1, .itemType = std::string(kFoodType)});
}

PlayerItemInfo HeroDataManage::GetPlayerItemInfo(const PlayerItem& item)
{
    PlayerItemInfo info{.itemName = item.itemName, .itemCount = item.itemCount, .itemType = item.itemType};
    for (const FoodRow& food : kFoods) {
        if (food.name != item.itemName)
            continue;
        info.foodExp = food.exp;
        info.iconImagePath = fmt::format("{}{}", kFoodIconFolder, food.name);
        info.itemType = std::string(kFoodType);
    }
    return info;
}

std::vector<PlayerItem>& PlayerDataCommon::AddItem(std::vector<PlayerItem>& list, const PlayerItem& item)
{
    for (PlayerItem& stack : list) {
        if (stack.itemName == item.itemName) {
            stack.itemCount += item.itemCount;
            return list;
        }
    }
    list.push_back(item);
    return list;
}

int PlayerStageProgressManage::GetPassLv(std::string_view difficultyName, std::string_view mapName)
{
    PlayerData& data = record();
    auto difficulty =
        std::find_if(data.diffiStageInfoList.begin(), data.diffiStageInfoList.end(),
                     [&](const PlayerDifficultyStageInfo& info) { return info.difficultyName == difficultyName; });
    if (difficulty == data.diffiStageInfoList.end()) {
        data.diffiStageInfoList.push_back({.difficultyName = std::string(difficultyName), .pspList = {}});
        difficulty = std::prev(data.diffiStageInfoList.end());
    }
    for (const PlayerStageProgress& progress : difficulty->pspList)
        if (progress.MapName == mapName)
            return progress.CurPassLv;
    MonoBase::P2("没找到该关卡");
    difficulty->pspList.push_back({.MapName = std::string(mapName), .CurPassLv = 0});
    return 0;
}

void PlayerStageProgressManage::SetPassLv()
{
    const int passLv = Constant::ZhanYi_CurBtnLvIndex + 1;
    MonoBase::P2(fmt::format(" difficultyName ={} mapName={}  passLv={}", Constant::ZhanYi_CurDifficulty,
                             Constant::ZhanYi_CurMapName, passLv));
    for (PlayerDifficultyStageInfo& difficulty : record().diffiStageInfoList) {
        if (difficulty.difficultyName != Constant::ZhanYi_CurDifficulty)
            continue;
        for (PlayerStageProgress& progress : difficulty.pspList) {
            if (progress.MapName != Constant::ZhanYi_CurMapName)
                continue;
            if (progress.CurPassLv < passLv) {
                progress.CurPassLv = passLv;
                GameMan::Instance().UpdatePlayer();
            }
            return;
        }
    }
}

} // namespace zorvak
