/*
 * Puts text under the PCPlayerData5 preference, loads it through LoadCurUser_PC, prepareGameStart
 * or a wipe, then checks the record that GameMan shares, the stored keys, the backup files and the
 * startup notices. A load only reads: the key appears or changes when something saves, which is
 * why several tests look at the key again afterwards. GameMan::playData and the preferences are
 * the state all paths meet in.
 */
#include "core_fixture.h"
#include "engine/scene/game_object.h"
#include "game/core/services/ad_limit_manager.h"
#include "game/core/services/tag_manager.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "platform/files.h"
#include "platform/json_record.h"

namespace zorvak {
namespace {

using RecordLoadingTest = CoreTest;

TEST_F(RecordLoadingTest, NoStoredRecordMakesANewPlayerWithoutSaving)
{
    const auto record = LoadCurUser_PC();
    EXPECT_EQ(record->name, "玩家");
    EXPECT_EQ(record->gold, 0);
    EXPECT_EQ(record->diamond, 0);
    EXPECT_EQ(record->score, 1000);
    // Both are shared pointers, so this compares identity: the caller and GameMan must hold the
    // same record, not two equal ones.
    EXPECT_EQ(GameMan::Instance().playData, record);
    EXPECT_FALSE(preferences().hasKey("PCPlayerData5"));
}

TEST_F(RecordLoadingTest, AStoredRecordComesBackWithDefaultsForWhatItLacks)
{
    preferences().setString("PCPlayerData5", R"({"gold":5,"name":"乙","HeroNames":["Hero_009"]})");
    const auto record = LoadCurUser_PC();
    EXPECT_EQ(record->gold, 5);
    EXPECT_EQ(record->name, "乙");
    EXPECT_EQ(record->JBSTicketCount, 3);
    EXPECT_EQ(record->HeroNames, std::vector<std::string>{"Hero_009"});
    EXPECT_TRUE(takeStartupNotices().empty());
}

TEST_F(RecordLoadingTest, ATruncatedRecordIsBackedUpReportedAndReplaced)
{
    // The closing brace is missing, so the text is not a complete JSON object.
    const std::string truncated = R"({"PlayerLv":4,"gold":12)";
    preferences().setString("PCPlayerData5", truncated);
    const auto record = LoadCurUser_PC();
    EXPECT_EQ(record->name, "玩家");
    EXPECT_EQ(readFile(folder / "PCPlayerData5.txt.damaged-1"), truncated);
    EXPECT_EQ(takeStartupNotices(), std::vector<std::string>{startup_notice::kRecordUnreadable});
    // The first load saved nothing, so the truncated text is still under the key and fails again;
    // the second backup must take the next number, damaged-2.
    LoadCurUser_PC();
    EXPECT_EQ(readFile(folder / "PCPlayerData5.txt.damaged-2"), truncated) << "an earlier backup is never overwritten";
}

TEST_F(RecordLoadingTest, WipingForgetsBadgesAndAdCountsWithoutWritingThemBack)
{
    world().createObject("TagManager").add<TagManager>();
    AdLimitManager* limits = nullptr;
    world().buildThenCreate([&] {
        limits = &world().createObject("AdLimitManager").add<AdLimitManager>();
        limits->adConfigs = AdLimitManager::defaultConfigs();
    });
    // Marking a badge and watching an ad first gives the wipe something to remove, both in the
    // preferences and in the live managers.
    TagManager::Instance()->MarkAsViewed(TagType::StageNew, "PassStage1");
    std::string reason;
    ASSERT_TRUE(limits->TryWatchAd(AdType::LadderAd, reason));
    GameMan::Instance().playData = std::make_shared<PlayerData>();
    GameMan::Instance().UpdatePlayer();

    wipeAllProgress();
    EXPECT_FALSE(preferences().hasKey("PCPlayerData5"));
    EXPECT_FALSE(preferences().hasKey("TagManager_StageNew"));
    EXPECT_FALSE(preferences().hasKey("LadderAd_Count"));
    EXPECT_TRUE(TagManager::Instance()->IsShowTag(TagType::StageNew, "PassStage1")) << "the first clear pays again";
    // An ad was watched above, so the full 5 shows that the manager's count in memory was reset
    // along with the stored one.
    EXPECT_EQ(limits->GetRemainingCount(AdType::LadderAd), 5);
    EXPECT_EQ(GameMan::Instance().playData->name, "玩家");
}

TEST_F(RecordLoadingTest, EveryWayInLoadsARecordBeforeTheTables)
{
    prepareGameStart();
    ASSERT_NE(GameMan::Instance().playData, nullptr);
    EXPECT_EQ(GameMan::Instance().playData->name, "玩家");
}

} // namespace
} // namespace zorvak
