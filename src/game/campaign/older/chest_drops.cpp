#include "game/campaign/older/chest_drops.h"

#include "game/core/progress/hero_data_manage.h"
#include "game/core/progress/player_data_common.h"
#include "game/units/common/common.h"

#include <charconv>
#include <regex>

namespace zorvak {

namespace {

constexpr std::string_view kFoodType = "食物";

// UTF-8 never puts the byte of "X" inside another character, so the pattern reads the bytes as they are.
const std::regex& entryPattern()
{
    static const std::regex pattern("[ |$|\\|]([^X]+)X(\\d+)=(\\d+)几率");
    return pattern;
}

/// A decimal of the text, or 0 when it does not fit an int (a chest never pays that much).
int decimalOf(const std::string& digits)
{
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc{} && end == digits.data() + digits.size() ? value : 0;
}

} // namespace

std::vector<ChestEntry> chestEntries(std::string_view text)
{
    std::vector<ChestEntry> entries;
    const std::string subject(text);
    for (auto match = std::sregex_iterator(subject.begin(), subject.end(), entryPattern());
         match != std::sregex_iterator(); ++match)
        entries.push_back({.itemName = (*match)[1].str(),
                           .count = decimalOf((*match)[2].str()),
                           .percent = decimalOf((*match)[3].str())});
    return entries;
}

std::vector<PlayerItemInfo> openChest(std::string_view text, PlayerData& record)
{
    std::vector<PlayerItemInfo> won;
    for (const ChestEntry& entry : chestEntries(text)) {
        PlayerItemInfo view = HeroDataManage::GetPlayerItemInfo(entry.itemName);
        view.itemCount = entry.count;
        if (!Common::百分比概率(entry.percent))
            continue;
        won.push_back(view);
        PlayerDataCommon::AddItem(
            record.foodList,
            PlayerItem{.itemName = entry.itemName, .itemCount = entry.count, .itemType = std::string(kFoodType)});
    }
    return won;
}

} // namespace zorvak
