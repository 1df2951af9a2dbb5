// The offline line-up store: score bands, the seeding of the first read, file names that never replace a record,
// and the round sizes that the debug reader insists on.

#include "game/core/core_fixture.h"
#include "game/versus/offline/player_battle_data_manage.h"
#include "platform/json_record.h"

#include <filesystem>

namespace zorvak {
namespace {

namespace fs = std::filesystem;

// Makes one round per number, holding that many level 1 copies of Hero_001; 0 gives a round
// without heroes. The default score of 1150 lands in the "1100/" folder.
StagePlayerData recordOf(const std::vector<int>& heroesPerRound, int score = 1150)
{
    StagePlayerData data{.playName = "存档", .score = score};
    for (int heroes : heroesPerRound) {
        SamllStagePlayerData round;
        for (int hero = 0; hero < heroes; ++hero)
            round.curHeroList.push_back(StageHero{.heroName = "Hero_001", .heroLv = 1});
        data.stageData.push_back(round);
    }
    return data;
}

// A folder that can't be opened counts as 0 files, because the error-code form of the iterator
// then equals the end iterator instead of throwing.
std::size_t filesIn(const fs::path& folder)
{
    std::error_code error;
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder, error), fs::directory_iterator()));
}

using OfflineStoreTest = CoreTest;

TEST_F(OfflineStoreTest, ScoresFallIntoBandsOfAHundredFromElevenHundred)
{
    // Scores round down to the hundred, so 1299 gives "1200/". Everything tried below 1100, even
    // -5, shares "1000/"; 1099 and 1100 pin the border.
    const std::pair<int, const char*> bands[] = {{-5, "1000/"},   {1099, "1000/"}, {1100, "1100/"},
                                                 {1299, "1200/"}, {1399, "1300/"}, {1400, "1400/"}};
    for (const auto& [score, band] : bands)
        EXPECT_EQ(PlayerBattleDataManage::GetScoreDirectory(score), band) << score;
}

TEST_F(OfflineStoreTest, TheFirstReadSeedsTheRequestedBandAndTheSecondCopiesNothing)
{
    // The seeds score 1400 and 1000, yet the read asks for 1250. Filing them by their own scores
    // would leave "1200/" empty.
    PlayerBattleDataManage::seedSource = [] {
        return BattleDataList{
            {{.dataJson = writeRecord(recordOf({1, 2}, 1400))}, {.dataJson = writeRecord(recordOf({1}, 1000))}}};
    };
    const fs::path band = PlayerBattleDataManage::ladderPath() / "1200/";
    const std::optional<StagePlayerData> first = PlayerBattleDataManage::ReadStagePlayerData(1250);
    ASSERT_TRUE(first);
    EXPECT_EQ(filesIn(band), 2u) << "every seed goes to the band asked for";
    // The band path ends in a slash, so its parent_path only drops that slash and still names the
    // band folder.
    EXPECT_EQ(fs::path(first->filePath).parent_path(), band.parent_path());
    EXPECT_TRUE(PlayerBattleDataManage::ReadStagePlayerData(1250));
    EXPECT_EQ(filesIn(band), 2u);
    // The source is static and would otherwise stay set for later tests.
    PlayerBattleDataManage::seedSource = nullptr;
}

// Five equal records are saved back to back, so a file name built from the time and score alone
// could repeat and overwrite an earlier one.
TEST_F(OfflineStoreTest, RecordsSavedInOneTickKeepTheirOwnFiles)
{
    for (int copy = 0; copy < 5; ++copy)
        ASSERT_TRUE(PlayerBattleDataManage::SaveData(recordOf({1, 2, 3})));
    EXPECT_EQ(filesIn(PlayerBattleDataManage::ladderPath() / "1100/"), 5u);
}

TEST_F(OfflineStoreTest, TheDebugReaderTakesOnlyTheRoundSizesOfAMatch)
{
    ASSERT_TRUE(PlayerBattleDataManage::SaveData(recordOf({1, 2, 3, 9, 3})));
    EXPECT_FALSE(PlayerBattleDataManage::ReadDeBugData(1150)) << "round 5 holds three heroes";
    // Cleared so that the next read can find only the record saved after it.
    fs::remove_all(PlayerBattleDataManage::ladderPath());
    // Empty rounds 4 and 6 are accepted here, with 4 heroes in round 5 and 5 in rounds 7 and 8.
    ASSERT_TRUE(PlayerBattleDataManage::SaveData(recordOf({1, 2, 3, 0, 4, 0, 5, 5})));
    EXPECT_TRUE(PlayerBattleDataManage::ReadDeBugData(1150));
    fs::remove_all(PlayerBattleDataManage::ladderPath());
    ASSERT_TRUE(PlayerBattleDataManage::SaveData(recordOf({1, 2})));
    EXPECT_TRUE(PlayerBattleDataManage::ReadDeBugData(1150)) << "judged on the rounds it has";
}

} // namespace
} // namespace zorvak
