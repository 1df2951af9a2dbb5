/*
 * Checks stage generation by seeding the shared random generator, generating campaign stages and
 * reading back their waves, and checks the lookup from stage numbers to maps. Some tests sweep
 * seeds or stages and assert rules that must hold for any draw, while others pin exact unit
 * counts, names and levels. Generating a stage also writes to a map record that lookups share, so
 * a test sees the effect of the last stage generated, not only of its own result.
 */
#include "game/core/catalogue/card_catalogue.h"
#include "game/core/catalogue/hero_catalogue.h"
#include "game/data/map_catalogue.h"
#include "game/data/wave_generator.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <numeric>

namespace zorvak {
namespace {

// The first test generates the whole campaign once per seed, so raising this number multiplies its
// run time.
constexpr int seedsPerStage = 30;

// Restates the wave ladder independently of the generator: stages 1 and 2 have 3 waves, stages 3
// to 5 have 5, and stage 6 onwards has 7.
int expectedWaveCount(int stage)
{
    if (stage <= 2)
        return 3;
    if (stage <= 5)
        return 5;
    return 7;
}

TEST(WaveGenerator, EveryStageGeneratesWithUnitsAndCardsThatResolve)
{
    for (int seed = 1; seed <= seedsPerStage; ++seed) {
        // The stages that follow draw from one stream, so reproducing a failure at stage 20 means
        // generating stages 1 to 19 first with the same seed.
        rng().seed(static_cast<std::uint64_t>(seed));
        for (int stage = 1; stage <= campaignStageCount; ++stage) {
            auto generated = generateStage(stage);
            // This has to be an ASSERT: the checks below call back() on the waves, which is
            // undefined on an empty list.
            ASSERT_EQ(generated.stageMonsterDatas.size(), static_cast<std::size_t>(expectedWaveCount(stage)));
            EXPECT_EQ(generated.mapInfo->waveCount, expectedWaveCount(stage));
            EXPECT_TRUE(generated.stageMonsterDatas.back().isEndStage);
            // Counted over all waves of the stage, so the rule is one boss per stage and not one
            // per wave.
            int bosses = 0;
            for (const auto& wave : generated.stageMonsterDatas) {
                EXPECT_FALSE(wave.monsterList.empty());
                for (const auto& monster : wave.monsterList) {
                    EXPECT_TRUE(findUnitModel(monster.MonsterName)) << stage << " " << monster.MonsterName;
                    EXPECT_TRUE(heroModels().contains(monster.MonsterName)) << monster.MonsterName;
                    bosses += monster.isBoss ? 1 : 0;
                    for (const auto& skill : monster.skillList)
                        EXPECT_TRUE(cardModels().contains(skill.SkillName)) << stage << " " << skill.SkillName;
                }
            }
            EXPECT_EQ(bosses, 1) << stage;
            // The boss may stand at either end of the last wave: stage 1 has it at the back and
            // stage 9 at the front, as pinned further down.
            EXPECT_TRUE(generated.stageMonsterDatas.back().monsterList.back().isBoss ||
                        generated.stageMonsterDatas.back().monsterList.front().isBoss);
        }
    }
}

TEST(WaveGenerator, UnitsStandInTheEnemyStrip)
{
    rng().seed(7);
    for (int stage = 1; stage <= campaignStageCount; ++stage) {
        // The strip keeps its x range for the whole campaign but grows in y after stage 6, from
        // -5..5 to -8..6.
        float yLimit = stage <= 6 ? 5.0f : 6.0f;
        float yFloor = stage <= 6 ? -5.0f : -8.0f;
        for (const auto& wave : generateStage(stage).stageMonsterDatas) {
            for (const auto& monster : wave.monsterList) {
                EXPECT_GE(monster.pos.x, -4.0f);
                EXPECT_LE(monster.pos.x, -1.0f);
                EXPECT_GE(monster.pos.y, yFloor);
                EXPECT_LE(monster.pos.y, yLimit);
                // Exact float comparison works because a unit enters either at zero or at the one
                // late time; a computed or staggered delay would fail here.
                EXPECT_TRUE(monster.ShowTime == 0.0f || monster.ShowTime == static_cast<float>(lateEntryTime));
            }
        }
    }
}

// Flattens a stage to its units per wave, in wave order, so that one comparison covers the whole
// layout.
std::vector<std::size_t> unitCounts(const MapMonsInfo& stage)
{
    std::vector<std::size_t> counts;
    for (const auto& wave : stage.stageMonsterDatas)
        counts.push_back(wave.monsterList.size());
    return counts;
}

TEST(WaveGenerator, StagesHaveTheirUnitCountsBossesAndPicks)
{
    // One seed serves all three stages below. A further generateStage call placed between them
    // would shift the draws of the later ones.
    rng().seed(3);
    auto first = generateStage(1);
    EXPECT_EQ(unitCounts(first), (std::vector<std::size_t>{1, 4, 5}));
    // The reference points into first, which must therefore stay alive and unchanged while the
    // boss is checked.
    const auto& boss = first.stageMonsterDatas.back().monsterList.back();
    EXPECT_EQ(boss.MonsterName, "Mons_003");
    EXPECT_EQ(boss.MonsterLv, 4);
    EXPECT_EQ(boss.skillList.at(0).SkillName, "野蛮冲撞");
    for (const auto& wave : first.stageMonsterDatas) {
        EXPECT_EQ(wave.chooHeroCount, 1);
        // One sum stands for three zero checks, which holds as long as no count is negative.
        EXPECT_EQ(wave.chooSkillCount + wave.chooSkillUpCount + wave.chooFootmanCount, 0);
        for (const auto& monster : wave.monsterList)
            EXPECT_TRUE(monster.isBoss || monster.MonsterName == "Mons_001");
    }

    auto sixth = generateStage(6);
    // Index 5 is the sixth of seven waves, the one just before the boss wave.
    EXPECT_EQ(sixth.stageMonsterDatas[5].chooHeroCount, 0);
    EXPECT_EQ(sixth.stageMonsterDatas[5].chooSkillCount, 1);
    EXPECT_EQ(sixth.stageMonsterDatas.back().monsterList.back().MonsterName, "Hero_006");

    auto ninth = generateStage(9);
    // The 9 units of the last wave include the boss, which is the front unit here.
    EXPECT_EQ(unitCounts(ninth), (std::vector<std::size_t>{1, 4, 6, 8, 10, 10, 9}));
    const auto& chapterBoss = ninth.stageMonsterDatas.back().monsterList.front();
    EXPECT_TRUE(chapterBoss.isBoss);
    EXPECT_EQ(chapterBoss.MonsterName, "Hero_001");
    EXPECT_EQ(chapterBoss.MonsterLv, 5);
    const auto& lastWave = ninth.stageMonsterDatas.back();
    EXPECT_EQ(lastWave.chooHeroCount, 0);
    EXPECT_EQ(lastWave.chooSkillUpCount, 1);
}

TEST(WaveGenerator, EarlyStagesRaiseLevelsByTheirPoints)
{
    // Stage 2 has one point, so at most one pool entry of map 1 (level 1 in the first-map rule) reaches level 2.
    for (int seed = 0; seed < seedsPerStage; ++seed) {
        rng().seed(static_cast<std::uint64_t>(seed));
        auto second = generateStage(2);
        // Only the last wave is checked, and the boss is exempt from the level limit of the pool.
        for (const auto& monster : second.stageMonsterDatas.back().monsterList) {
            EXPECT_TRUE(monster.isBoss || monster.MonsterLv <= 2) << monster.MonsterLv;
        }
    }
    // The result has one value per entry and the values add up to the points given: 12 entries
    // share 2 points. With no entries the points are dropped and the result is empty.
    auto points = distributeUpgradePoints(12, 2);
    EXPECT_EQ(points.size(), 12u);
    EXPECT_EQ(std::accumulate(points.begin(), points.end(), 0), 2);
    EXPECT_TRUE(distributeUpgradePoints(0, 3).empty());
}

TEST(WaveGenerator, GenerationRewritesTheSharedWaveCount)
{
    // Fetched once, before anything is generated, yet it sees both rewrites below, because stages
    // 4 and 6 share this map record. Stage 6 leaves 7 in it and stage 4 then leaves 5.
    auto map = mapOfStage(4);
    generateStage(6);
    EXPECT_EQ(map->waveCount, 7);
    generateStage(4);
    EXPECT_EQ(map->waveCount, 5);
    // A stage without a map throws here, whereas mapOfStage answers null for the same number.
    EXPECT_THROW(generateStage(43), std::out_of_range);
}

TEST(WaveGenerator, DeployedPointsKeepTheirDistance)
{
    rng().seed(11);
    auto points = deployPoints({-4, -5}, {-1, 5}, 7, 0.5f);
    ASSERT_EQ(points.size(), 7u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            // Compares squares to avoid a root: the minimum distance 0.5 becomes 0.25.
            glm::vec2 apart = points[i] - points[j];
            EXPECT_GE(apart.x * apart.x + apart.y * apart.y, 0.25f);
        }
    }
    // In an area of a single point no two positions can be 0.5 apart. The requested count still
    // wins over the distance, and the call must come to an end.
    EXPECT_EQ(deployPoints({1, 1}, {1, 1}, 3, 0.5f).size(), 3u);
}

// The pinned values fit three stages per map, so 14 maps give 42 stages: stage 3 is still on map 1
// and stage 4 opens map 2. Numbers outside 1 to 42 have no map.
TEST(MapCatalogue, StagesFindTheirMapsAndTheLastStageIsTheLastOffered)
{
    EXPECT_EQ(campaignMaps().size(), 14u);
    EXPECT_EQ(mapOfStage(1)->Id, "1");
    EXPECT_EQ(mapOfStage(3)->Id, "1");
    EXPECT_EQ(mapOfStage(4)->Id, "2");
    EXPECT_EQ(mapOfStage(42)->Id, "14");
    EXPECT_EQ(mapOfStage(0), nullptr);
    EXPECT_EQ(mapOfStage(-1), nullptr);
    EXPECT_EQ(mapOfStage(43), nullptr);
    EXPECT_EQ(mapOfStage(16)->score, 5000);
    EXPECT_EQ(mapOfStage(13)->score, 5000);
    // Answers the stage after the given one, capped at the last: 41 gives 42, and so does 42.
    EXPECT_EQ(stageToOffer(0), 1);
    EXPECT_EQ(stageToOffer(41), 42);
    EXPECT_EQ(stageToOffer(42), 42);
    EXPECT_TRUE(mapOfStage(1)->章节Boss.isHeroBoss);
}

} // namespace
} // namespace zorvak
