/*
 * Pays a won stage straight into the given PlayerData and returns rows for display. payStageClear
 * first decides whether the stage ends a chapter, then lets the StageNew badge choose between the
 * boss's shards and a random owned hero's. The grant itself is made by addHeroShards, while
 * shardRow only describes it, so each payment calls both with the same hero and count.
 */
#include "game/campaign/stage_clear.h"

#include "game/campaign/camp_stage_man.h"
#include "game/campaign/wait_to_do_man.h"
#include "game/core/records/player_data.h"
#include "game/core/services/tag_manager.h"
#include "game/data/item_catalogue.h"
#include "platform/random.h"

#include <algorithm>

namespace zorvak {

namespace {

constexpr std::string_view kShardItem = "英雄碎片";
constexpr std::string_view kHeroPrefix = "Hero";

// Works on a copy of the catalogue item, because the id is overwritten with the hero code;
// isHero碎片 is then what marks the row as shards. If the catalogue lacks the item, a default one
// carries the id and flag.
BossDropItem shardRow(std::string_view heroCode, int count)
{
    auto item = std::make_shared<Item>();
    if (auto shard = findItem(kShardItem))
        *item = *shard;
    item->isHero碎片 = true;
    item->id = std::string{heroCode};
    return {.item = std::move(item), .dropCount = count, .dropPer = 100};
}

bool owns(const PlayerData& record, std::string_view heroCode)
{
    return std::find(record.HeroNames.begin(), record.HeroNames.end(), heroCode) != record.HeroNames.end();
}

} // namespace

std::string firstStageBossTag(int stageNo)
{
    return "FirstStageBoss" + std::to_string(stageNo);
}

std::string chapterBossOf(const StageMonsterData& wave)
{
    std::string boss;
    for (const MonsterInfo& monster : wave.monsterList)
        if (monster.isBoss && monster.MonsterName.starts_with(kHeroPrefix))
            boss = monster.MonsterName;
    return boss;
}

void addHeroShards(PlayerData& record, std::string_view heroCode, int count)
{
    for (HeroData& hero : record.heroDataList) {
        if (hero.HeroCode == heroCode) {
            hero.碎片Count += count;
            return;
        }
    }
    // Reached only when no data record matched. The name may still be listed in HeroNames already,
    // hence the check before adding it.
    record.heroDataList.push_back({.HeroCode = std::string{heroCode},
                                   .Lv = 0,
                                   .碎片Count = count,
                                   .品质Lv = 1,
                                   .CurExp = 0,
                                   .MaxExp = HeroData::kFirstLevelNeed});
    if (!owns(record, heroCode))
        record.HeroNames.emplace_back(heroCode);
    WaitToDoMan::unlockHeroList.emplace_back(heroCode);
}

std::vector<BossDropItem> payStageClear(PlayerData& record, TagManager* tags, const StageMonsterData& lastWave,
                                        int stageNo, Random& random)
{
    std::vector<BossDropItem> drops;
    if (stageNo % CampStageMan::kStagesPerChapter == 0) {
        const std::string tag = firstStageBossTag(stageNo);
        const bool first = !tags || tags->IsShowTag(TagType::StageNew, tag);
        const std::string boss = chapterBossOf(lastWave);
        if (first && !boss.empty()) {
            // The badge is marked only on this paying path; marking it earlier would turn a clear
            // without a hero boss into a repeat.
            if (tags)
                tags->MarkAsViewed(TagType::StageNew, tag);
            addHeroShards(record, boss, kFirstClearShards);
            drops.push_back(shardRow(boss, kFirstClearShards));
        } else if (!first && !record.HeroNames.empty()) {
            const auto pick = static_cast<std::size_t>(random.range(0, static_cast<int>(record.HeroNames.size())));
            const std::string hero = record.HeroNames[pick];
            addHeroShards(record, hero, kRepeatClearShards);
            drops.push_back(shardRow(hero, kRepeatClearShards));
        }
    }
    int& progress = record.playerCampStageData.普通关卡通关进度;
    // Runs for every won stage, not just chapter ends. Replaying stage 3 with progress at 7 keeps
    // 7.
    progress = std::max(progress, stageNo);
    return drops;
}

} // namespace zorvak
