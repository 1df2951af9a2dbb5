#include "game/core/state/record_ranges.h"

#include "game/core/records/player_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace zorvak {

namespace {

template <class Record>
struct IntRange {
    const char* name;
    int Record::*field;
    int low;
    int high;
};

constexpr std::array kPlayerRanges{
    IntRange<PlayerData>{.name = "PlayerLv", .field = &PlayerData::PlayerLv, .low = 1, .high = kMostOfALevel},
    IntRange<PlayerData>{.name = "PlayerExp", .field = &PlayerData::PlayerExp, .low = 0, .high = kMostOfACount},
    IntRange<PlayerData>{.name = "diamond", .field = &PlayerData::diamond, .low = 0, .high = kMostOfACount},
    IntRange<PlayerData>{.name = "actionCount", .field = &PlayerData::actionCount, .low = 0, .high = kMostOfACount},
    IntRange<PlayerData>{.name = "gold", .field = &PlayerData::gold, .low = 0, .high = kMostOfACount},
    IntRange<PlayerData>{.name = "ADSeeCount", .field = &PlayerData::ADSeeCount, .low = 0, .high = kMostOfACount},
    IntRange<PlayerData>{.name = "energy", .field = &PlayerData::energy, .low = 0, .high = kMostOfACount},
    // A ladder score may fall below zero; it only has to stay clear of the ends.
    IntRange<PlayerData>{.name = "score", .field = &PlayerData::score, .low = -kMostOfACount, .high = kMostOfACount},
    IntRange<PlayerData>{.name = "ladderCount", .field = &PlayerData::ladderCount, .low = 0, .high = kMostOfACount},
    IntRange<PlayerData>{.name = "ladderWin", .field = &PlayerData::ladderWin, .low = 0, .high = kMostOfACount},
    IntRange<PlayerData>{.name = "ladderFail", .field = &PlayerData::ladderFail, .low = 0, .high = kMostOfACount},
    IntRange<PlayerData>{
        .name = "JBSTicketCount", .field = &PlayerData::JBSTicketCount, .low = 0, .high = kMostOfACount},
    IntRange<PlayerData>{.name = "局内ADCount", .field = &PlayerData::局内ADCount, .low = 0, .high = kMostOfACount},
};

constexpr std::array kStageRanges{
    IntRange<PlayerCampStageData>{
        .name = "普通关卡通关进度", .field = &PlayerCampStageData::普通关卡通关进度, .low = 0, .high = kMostOfALevel},
    IntRange<PlayerCampStageData>{
        .name = "Camp2StageNo", .field = &PlayerCampStageData::Camp2StageNo, .low = 0, .high = kMostOfALevel},
    IntRange<PlayerCampStageData>{
        .name = "Camp3StageNo", .field = &PlayerCampStageData::Camp3StageNo, .low = 0, .high = kMostOfALevel},
    IntRange<PlayerCampStageData>{
        .name = "Camp4StageNo", .field = &PlayerCampStageData::Camp4StageNo, .low = 0, .high = kMostOfALevel},
    IntRange<PlayerCampStageData>{
        .name = "campCount", .field = &PlayerCampStageData::campCount, .low = 0, .high = kMostOfACount},
};

constexpr std::array kGearRanges{
    IntRange<PlayerGear>{
        .name = "Gear武器StrengLv", .field = &PlayerGear::Gear武器StrengLv, .low = 0, .high = kMostOfALevel},
    IntRange<PlayerGear>{
        .name = "Gear副手StrengLv", .field = &PlayerGear::Gear副手StrengLv, .low = 0, .high = kMostOfALevel},
    IntRange<PlayerGear>{
        .name = "Gear身体StrengLv", .field = &PlayerGear::Gear身体StrengLv, .low = 0, .high = kMostOfALevel},
    IntRange<PlayerGear>{
        .name = "Gear腿StrengLv", .field = &PlayerGear::Gear腿StrengLv, .low = 0, .high = kMostOfALevel},
    IntRange<PlayerGear>{
        .name = "Gear鞋StrengLv", .field = &PlayerGear::Gear鞋StrengLv, .low = 0, .high = kMostOfALevel},
    IntRange<PlayerGear>{
        .name = "Gear首饰StrengLv", .field = &PlayerGear::Gear首饰StrengLv, .low = 0, .high = kMostOfALevel},
};

constexpr std::array kHeroRanges{
    // Level 0 is a hero whose shards have not unlocked it yet.
    IntRange<HeroData>{.name = "Lv", .field = &HeroData::Lv, .low = 0, .high = kMostOfALevel},
    IntRange<HeroData>{.name = "碎片Count", .field = &HeroData::碎片Count, .low = 0, .high = kMostOfACount},
    IntRange<HeroData>{.name = "品质Lv", .field = &HeroData::品质Lv, .low = 0, .high = kMostOfALevel},
    IntRange<HeroData>{.name = "CurExp", .field = &HeroData::CurExp, .low = 0, .high = kMostOfACount},
    IntRange<HeroData>{.name = "MaxExp", .field = &HeroData::MaxExp, .low = 0, .high = kMostOfACount},
};

constexpr IntRange<PlayerItem> kFoodRange{
    .name = "itemCount", .field = &PlayerItem::itemCount, .low = 0, .high = kMostOfACount};
constexpr IntRange<PlayerStageProgress> kPassRange{
    .name = "CurPassLv", .field = &PlayerStageProgress::CurPassLv, .low = 0, .high = kMostOfALevel};

template <class Record>
void hold(Record& record, const IntRange<Record>& range, const std::string& where, std::vector<std::string>& lines)
{
    int& value = record.*range.field;
    const int held = std::clamp(value, range.low, range.high);
    if (held == value)
        return;
    lines.push_back(fmt::format("{}{} {} -> {}", where, range.name, value, held));
    value = held;
}

template <class Record, std::size_t N>
void holdAll(Record& record, const std::array<IntRange<Record>, N>& ranges, const std::string& where,
             std::vector<std::string>& lines)
{
    for (const IntRange<Record>& range : ranges)
        hold(record, range, where, lines);
}

} // namespace

std::vector<std::string> holdRecordToRanges(PlayerData& record)
{
    std::vector<std::string> lines;
    holdAll(record, kPlayerRanges, "", lines);
    holdAll(record.playerCampStageData, kStageRanges, "playerCampStageData.", lines);
    holdAll(record.playerGear, kGearRanges, "playerGear.", lines);
    for (HeroData& hero : record.heroDataList)
        holdAll(hero, kHeroRanges, fmt::format("heroDataList[{}].", hero.HeroCode), lines);
    for (PlayerItem& food : record.foodList)
        hold(food, kFoodRange, fmt::format("foodList[{}].", food.itemName), lines);
    for (PlayerDifficultyStageInfo& difficulty : record.diffiStageInfoList) {
        for (PlayerStageProgress& stage : difficulty.pspList)
            hold(stage, kPassRange, fmt::format("diffiStageInfoList[{}].", stage.MapName), lines);
    }
    return lines;
}

} // namespace zorvak
