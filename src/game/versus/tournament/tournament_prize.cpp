/*
 * Turns a final place into gold, a message and sometimes a hero talent, written straight into the
 * player's record. The place is looked up in an ascending table of tiers, and a tier with a talent
 * chance asks the caller's roll before it walks the shuffled grants. Saving is left to the caller.
 */
#include "game/versus/tournament/tournament_prize.h"

#include "game/core/log/debug_base.h"
#include "game/core/records/player_data.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace zorvak {
namespace {

struct PlacePrize {
    int lastPlace;
    int gold;
    std::string_view text;
    int talentPercent;
};

// Sorted by lastPlace, since the lookup takes the first tier that reaches the place: place 2
// passes over tier 1 and stops at tier 3, for 10 gold and a 7 percent talent chance.
constexpr PlacePrize kPrizes[] = {
    {.lastPlace = 1, .gold = 30, .text = "指挥艺术家! \r\n获得:金币{}", .talentPercent = 20},
    {.lastPlace = 3, .gold = 10, .text = "名列前茅! \r\n获得:金币{}", .talentPercent = 7},
    {.lastPlace = 6, .gold = 5, .text = "获得:金币{}", .talentPercent = 0},
};
constexpr std::string_view kNoPrize = "谢谢参与 下次再来";
constexpr std::string_view kFailedGrant = "添加进化信息时发生错误，请稍后重试";

} // namespace

int placeOf(const JBSRecords& ranking, std::size_t rows)
{
    int place = TournamentPrize::kNoPlace;
    for (std::size_t row = 0; row < std::min(rows, ranking.size()); ++row)
        if (ranking[row]->isMe)
            place = static_cast<int>(row) + 1;
    return place;
}

std::string grantTalent(PlayerData& record, const std::vector<EvolutionInfo>& shuffled)
{
    try {
        for (const EvolutionInfo& entry : shuffled) {
            auto hero = std::ranges::find(record.heroDataList, entry.heroNameEnum, &HeroData::HeroCode);
            // A hero the record lacks is added at level 1 with its first talent, whichever index
            // the entry carries.
            if (hero == record.heroDataList.end()) {
                record.heroDataList.push_back({.HeroCode = entry.heroNameEnum, .Lv = 1, .HasEvolution1 = true});
                return fmt::format("获取: {}天赋 (图鉴查看天赋信息)", entry.heroNameEnum);
            }
            if (!hero->HasEvolution1 && entry.evolutionIndex == 1) {
                hero->HasEvolution1 = true;
                return fmt::format("获取: {}天赋 (图鉴查看天赋信息)", entry.heroNameEnum);
            }
            if (!hero->HasEvolution2 && entry.evolutionIndex == 2) {
                hero->HasEvolution2 = true;
                return fmt::format("获取: {}天赋2 (图鉴查看天赋信息)", entry.heroNameEnum);
            }
        }
        // These 50 gold go to the record only; the prize's own gold field keeps the tier's amount.
        record.gold += TournamentPrize::kAllOwnedGold;
        return std::string(TournamentPrize::kAllOwnedText);
    } catch (const std::exception& failure) {
        DebugBase::Log(std::string("添加进化信息时发生错误: ") + failure.what());
        return std::string(kFailedGrant);
    }
}

TournamentPrize payPrize(int place, PlayerData& record, const std::function<bool(int percent)>& roll,
                         const std::vector<EvolutionInfo>& shuffledGrants)
{
    TournamentPrize prize{.place = place};
    const auto* tier =
        std::ranges::find_if(kPrizes, [place](const PlacePrize& each) { return place <= each.lastPlace; });
    // Place 0 would satisfy the first tier's comparison, so the lower bound is tested too. Places
    // past 6, including kNoPlace, match no tier.
    if (place >= 1 && tier != std::end(kPrizes)) {
        prize.gold = tier->gold;
        prize.text = fmt::format(fmt::runtime(tier->text), prize.gold);
        record.gold += prize.gold;
        // Places 4 to 6 have a zero chance and never call the roll.
        if (tier->talentPercent > 0 && roll(tier->talentPercent))
            prize.text += "\r\n" + grantTalent(record, shuffledGrants);
    } else {
        prize.text = std::string(kNoPrize);
    }
    ++record.ladderCount;
    return prize;
}

} // namespace zorvak
