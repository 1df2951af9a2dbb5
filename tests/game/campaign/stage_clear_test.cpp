/*
 * Checks what payStageClear puts into a player record when a stage is won: shards of a boss hero
 * on the first clear, a single shard of an owned hero on a repeat, and the stage progress. Each
 * test passes its own record, the tag manager living in the world, a wave with a boss and a stage
 * number. Calling it twice with the same record, tags and stage leads from the first-clear path to
 * the repeat path.
 */
#include "game/campaign/stage_clear.h"
#include "game/campaign/wait_to_do_man.h"
#include "game/core/core_fixture.h"
#include "game/core/records/player_data.h"
#include "game/core/services/tag_manager.h"

#include <algorithm>

namespace zorvak {
namespace {

// The ordinary monster comes first, so the boss has to be found by its flag and not by its place
// in the list.
StageMonsterData bossWave(std::string boss)
{
    StageMonsterData wave;
    wave.monsterList.push_back({.MonsterName = "Monster_010"});
    wave.monsterList.push_back({.MonsterName = std::move(boss), .isBoss = true});
    return wave;
}

// Gives null when the record has no entry for the code. The pointer leads into heroDataList, so it
// must not be kept across a call that may add heroes.
const HeroData* heroNamed(const PlayerData& record, std::string_view code)
{
    const auto found = std::find_if(record.heroDataList.begin(), record.heroDataList.end(),
                                    [&](const HeroData& hero) { return hero.HeroCode == code; });
    return found == record.heroDataList.end() ? nullptr : &*found;
}

class StageClearTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // The list is static and outlives a test, so entries left by an earlier one would spoil
        // the exact comparison below.
        WaitToDoMan::unlockHeroList.clear();
        // The component has to be added before Instance() is asked for it. The world owns the
        // object, and tags only points to it.
        world().createObject("TagManager").add<TagManager>();
        tags = TagManager::Instance();
    }

    PlayerData record;
    TagManager* tags = nullptr;
};

TEST_F(StageClearTest, FirstClearOfABossStageGivesFiveShardsOfTheBoss)
{
    const auto drops = payStageClear(record, tags, bossWave("Hero_009"), 3, rng());
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].dropCount, kFirstClearShards);
    EXPECT_EQ(drops[0].item->id, "Hero_009");
    EXPECT_TRUE(drops[0].item->isHero碎片);
    const HeroData* hero = heroNamed(record, "Hero_009");
    ASSERT_NE(hero, nullptr);
    // Shards alone create the hero's entry at level 0, while the name still joins HeroNames and
    // the unlock list.
    EXPECT_EQ(hero->Lv, 0);
    EXPECT_EQ(hero->碎片Count, kFirstClearShards);
    EXPECT_NE(std::find(record.HeroNames.begin(), record.HeroNames.end(), "Hero_009"), record.HeroNames.end());
    EXPECT_EQ(WaitToDoMan::unlockHeroList, std::vector<std::string>{"Hero_009"});
    EXPECT_FALSE(tags->IsShowTag(TagType::StageNew, firstStageBossTag(3)));
    EXPECT_EQ(record.playerCampStageData.普通关卡通关进度, 3);
}

TEST_F(StageClearTest, LaterClearsGiveOneShardOfAnOwnedHero)
{
    payStageClear(record, tags, bossWave("Hero_009"), 3, rng());
    const auto drops = payStageClear(record, tags, bossWave("Hero_009"), 3, rng());
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].dropCount, kRepeatClearShards);
    // The hero is drawn with the random generator, so the test asks only that it is an owned one,
    // not which one.
    const std::string& hero = drops[0].item->id;
    EXPECT_NE(std::find(record.HeroNames.begin(), record.HeroNames.end(), hero), record.HeroNames.end());
}

TEST_F(StageClearTest, ABossStageWithoutAHeroBossGrantsNothingAndKeepsTheBadge)
{
    // The wave has a flagged boss, but its name is not that of a hero. Nothing may be granted, yet
    // the clear still counts as progress 9.
    const auto drops = payStageClear(record, tags, bossWave("Monster_骷髅王"), 9, rng());
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(record.HeroNames, PlayerData{}.HeroNames);
    // Guards against a failed boss lookup being recorded as a hero with an empty name.
    EXPECT_TRUE(std::none_of(record.HeroNames.begin(), record.HeroNames.end(),
                             [](const std::string& name) { return name.empty(); }));
    EXPECT_TRUE(tags->IsShowTag(TagType::StageNew, firstStageBossTag(9)));
    EXPECT_EQ(record.playerCampStageData.普通关卡通关进度, 9);
}

TEST_F(StageClearTest, OtherStagesGiveNoShardsAndProgressNeverDrops)
{
    // Starting at 7, clears of stages 2 and 4 must leave the value alone, since progress only
    // moves up.
    record.playerCampStageData.普通关卡通关进度 = 7;
    EXPECT_TRUE(payStageClear(record, tags, bossWave("Hero_009"), 2, rng()).empty());
    EXPECT_TRUE(payStageClear(record, tags, bossWave("Hero_009"), 4, rng()).empty());
    EXPECT_EQ(record.playerCampStageData.普通关卡通关进度, 7);
    EXPECT_TRUE(record.heroDataList.empty());
}

} // namespace
} // namespace zorvak
