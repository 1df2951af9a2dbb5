/*
 * Builds the data behind the hero and squad collection lists: rows, owned counts, the bonus from
 * owned heroes, and the texts and bar widths to show. collectHeroes and collectSquads put owned
 * entries first by walking the same list twice. Rows point at hero records inside the player
 * record rather than copying them, so they must not outlive a change to that record's list.
 */
#include "game/menu/heroes/hero_collection.h"

#include "game/core/progress/hero_data_manage.h"
#include "game/core/state/game_man.h"
#include "game/data/hero_growth.h"
#include "platform/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace zorvak {
namespace {

// A career and the number of its picture, which does not follow the table's order.
struct CareerRow {
    std::string_view career;
    int icon = 0;
};

constexpr std::array kCareers{
    CareerRow{.career = "战士", .icon = 2}, CareerRow{.career = "刺客", .icon = 3},
    CareerRow{.career = "法师", .icon = 1}, CareerRow{.career = "辅助", .icon = 5},
    CareerRow{.career = "射手", .icon = 4},
};

constexpr float kResistPerLevel = 0.1f;
constexpr int kSupportHpPerLevel = 10;
constexpr int kShardsToLeaveUnknown = 10;

bool contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

HeroData* firstRecordOf(PlayerData& record, const std::string& heroCode)
{
    for (HeroData& data : record.heroDataList)
        if (data.HeroCode == heroCode)
            return &data;
    return nullptr;
}

} // namespace

std::optional<std::string> careerIcon(std::string_view career, bool large)
{
    // "战士" in large gives "0UI/Hero/职业图标/icJob_L@2"; a career outside the table gives no icon.
    for (const CareerRow& row : kCareers)
        if (row.career == career)
            return fmt::format("0UI/Hero/职业图标/icJob{}@{}", large ? "_L" : "", row.icon);
    return std::nullopt;
}

ShardBar shardBar(const HeroData* hd)
{
    // Without a record the bar reads "0/10" and has no width.
    int need = kShardsToLeaveUnknown;
    int have = 0;
    if (hd) {
        have = hd->碎片Count;
        need = heroLevelUpShards(hd->Lv);
    }
    ShardBar bar{.text = fmt::format("{}/{}", have, need)};
    // A need of 0 counts as full, which also keeps the division from running on zero. With 5 of 20
    // shards the bar is a quarter of kShardBarWidth; with 25 of 20 it stops at the full width
    // while the text still says "25/20".
    if (need != 0 && have < need)
        bar.width = static_cast<float>(have) * kShardBarWidth / static_cast<float>(need);
    else {
        bar.width = kShardBarWidth;
        bar.full = true;
    }
    return bar;
}

void addCollectionBonus(HeroGloAdd& bonus, std::string_view career, int level)
{
    // The bonus adds up over calls: a level 10 战士 adds 1.0 to the physical resistance, a level 3
    // 辅助 adds 30 life. An unknown career adds nothing.
    if (career == "战士")
        bonus.全局物理抵抗 += static_cast<float>(level) * kResistPerLevel;
    else if (career == "法师")
        bonus.全局魔法抵抗 += static_cast<float>(level) * kResistPerLevel;
    else if (career == "刺客" || career == "射手")
        bonus.全局攻击 += level;
    else if (career == "辅助")
        bonus.全局生命 += level * kSupportHpPerLevel;
}

std::string collectionBonusLine(const HeroGloAdd& bonus)
{
    return fmt::format("全局生命+{} 攻击+{} 物抗+{}% 魔抗+{}%", bonus.全局生命, bonus.全局攻击,
                       plainText(bonus.全局物理抵抗), plainText(bonus.全局魔法抵抗));
}

HeroCollection collectHeroes(GameMan& game)
{
    const std::vector<std::string> owned = game.InitwaitChooseHeros();
    HeroCollection collection;
    for (const auto& hero : game.list_英雄图鉴heroModel) {
        if (!contains(owned, hero->HeroName))
            continue;
        // An owned hero may lack a record; it still gets a row and counts as owned, but brings no
        // bonus because there is no level to take.
        HeroData* hd = HeroDataManage::FindHeroData(*hero);
        collection.rows.push_back({.model = hero, .hd = hd, .isHave = true});
        ++collection.ownedCount;
        if (hd)
            addCollectionBonus(collection.bonus, hero->HeroCareer, hd->Lv);
    }
    // Second pass for the heroes not owned. They may have a record, so their shards can be shown,
    // but they leave the count and the bonus alone.
    for (const auto& hero : game.list_英雄图鉴heroModel)
        if (!contains(owned, hero->HeroName))
            collection.rows.push_back(
                {.model = hero, .hd = firstRecordOf(game.record(), hero->HeroName), .isHave = false});
    return collection;
}

SquadCollection collectSquads(GameMan& game)
{
    const std::vector<std::string> owned = game.InitwaitChooseFootman();
    SquadCollection collection;
    std::vector<std::shared_ptr<HeroModel>> squads;
    // Cloned once up front, so the rows hold copies instead of the shared squad records.
    for (const auto& squad : game.footmanModel_dic.records())
        squads.push_back(squad->Clone());
    for (const auto& squad : squads)
        if (contains(owned, squad->HeroName)) {
            ++collection.ownedCount;
            // Squads never get a record, so an owned squad shows as unknown.
            collection.rows.push_back(
                {.model = squad, .hd = firstRecordOf(game.record(), squad->HeroName), .isHave = true});
        }
    for (const auto& squad : squads)
        if (!contains(owned, squad->HeroName))
            collection.rows.push_back({.model = squad, .hd = nullptr, .isHave = false});
    return collection;
}

std::string collectionCountLine(std::size_t total, int owned)
{
    // The total comes first: 12 entries with 5 owned read "12/5".
    return fmt::format("{}/{}", total, owned);
}

} // namespace zorvak
