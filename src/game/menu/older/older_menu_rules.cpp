#include "game/menu/older/older_menu_rules.h"

#include "game/data/talent_grants.h"
#include "game/units/common/common.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvak {

PlayerData newOlderMenuRecord()
{
    PlayerData record;
    record.name = older_menu::kNewName;
    record.score = older_menu::kNewScore;
    record.gold = older_menu::kNewGold;
    return record;
}

bool repairImplausibleGold(PlayerData& record)
{
    if (record.isCheck1)
        return false;
    record.isCheck1 = true;
    if (record.gold <= older_menu::kPlausibleGold)
        return false;
    record.gold = record.ladderCount * older_menu::kGoldPerMatch;
    return true;
}

bool tournamentOpen(const PlayerData& record)
{
    return record.ladderCount > older_menu::kTournamentMatches ||
           record.name.find(older_menu::kTesterMark) != std::string::npos;
}

std::string grantMenuTalent(PlayerData& record)
{
    std::vector<EvolutionInfo> grants = tournamentEvolutions();
    Common::Shuffle(grants);
    for (const EvolutionInfo& grant : grants) {
        const auto owned = std::find_if(record.heroDataList.begin(), record.heroDataList.end(),
                                        [&](const HeroData& hero) { return hero.HeroCode == grant.heroNameEnum; });
        // Every grant gives the first talent, whatever index the list names.
        if (owned == record.heroDataList.end())
            record.heroDataList.push_back({.HeroCode = grant.heroNameEnum, .Lv = 1, .HasEvolution1 = true});
        else if (!owned->HasEvolution1)
            owned->HasEvolution1 = true;
        else
            continue;
        return fmt::format("获取: {}天赋 (图鉴查看天赋信息)", grant.heroNameEnum);
    }
    record.gold += older_menu::kAllTalentsGold;
    return std::string(older_menu::kAllTalentsText);
}

} // namespace zorvak
