/*
 * Holds rules that read or change a player record in memory. None of them saves, so a change lasts
 * only once the caller stores the record.
 */
#include "game/menu/older/older_menu_rules.h"

#include "game/data/talent_grants.h"
#include "game/units/common/common.h"
#include "platform/json_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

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
    // Marked before the gold is looked at, so a record with plausible gold counts as checked too
    // and is not repaired later.
    record.isCheck1 = true;
    if (record.gold <= older_menu::kPlausibleGold)
        return false;
    // Gold of 2000000 after 12 matches becomes 120, and after none becomes 0; exactly 1000000 is
    // kept.
    record.gold = record.ladderCount * older_menu::kGoldPerMatch;
    return true;
}

std::vector<std::string> missingSubRecordLines(std::string_view storedText)
{
    struct SubRecord {
        std::string_view key;
        std::string_view line;
    };
    // The skill forms repeat the skills' line, as the repair always wrote it.
    constexpr std::array<SubRecord, 5> kSubRecords{{
        {.key = "guideInfo", .line = "GuideInfo null"},
        {.key = "hasHeros", .line = "hasHeros null"},
        {.key = "hasSkills", .line = "hasSkills null"},
        {.key = "superSkills", .line = "hasSkills null"},
        {.key = "foodList", .line = "itemList null"},
    }};
    std::vector<std::string> lines;
    const JsonParseResult parsed = parseJson(storedText);
    // An empty text, an unreadable one or one that is not an object gives no lines at all.
    const JsonObject* record = parsed.ok() ? parsed.value.as<JsonObject>() : nullptr;
    if (!record)
        return lines;
    for (const SubRecord& sub : kSubRecords)
        if (const JsonValue* value = record->find(sub.key); !value || value->isNull())
            lines.emplace_back(sub.line);
    return lines;
}

bool tournamentOpen(const PlayerData& record)
{
    // Strictly more than 2, so the third match opens it; the tester mark may stand anywhere in the
    // name.
    return record.ladderCount > older_menu::kTournamentMatches ||
           record.name.find(older_menu::kTesterMark) != std::string::npos;
}

std::string grantMenuTalent(PlayerData& record)
{
    std::vector<EvolutionInfo> grants = tournamentEvolutions();
    // Shuffling the local list and taking the first talent still lacking makes the prize random
    // without ever landing on one already owned.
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
    // Reached when the loop found nothing left to grant.
    record.gold += older_menu::kAllTalentsGold;
    return std::string(older_menu::kAllTalentsText);
}

} // namespace zorvak
