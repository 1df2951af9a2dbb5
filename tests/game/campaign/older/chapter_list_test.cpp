// The chapter list: which stages its panel opens for which chapter, the forest launch and the energy gift.

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/older/camp_list_manage.h"
#include "game/campaign/older/campaign_stage_data.h"
#include "game/core/core_fixture.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/data/fixed_stage.h"
#include "game/data/map_catalogue.h"
#include "platform/json_record.h"
#include "platform/preference_store.h"

#include <algorithm>

namespace zorvak {
namespace {

// Stands in for the list's view: the two callbacks keep the last rows and the number of open stage
// buttons, so the tests can check what the list would show without any panel.
class ChapterListTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        GameMan::Instance().playData = std::make_shared<PlayerData>(newStartRecord());
        world().buildThenCreate([this] {
            list = &world().createObject("canvas_mian").add<CampListManage>();
            // Set while the list is being built, before the first step. The rows arrive during
            // SetUp, and the first test reads them without asking for them.
            list->showChapterRows = [this](const std::vector<ChapterRow>& rows) { shownRows = rows; };
            list->showStagePanel = [this](const ZhanYiData&, const std::vector<StageButton>& buttons) {
                shownOpen = static_cast<int>(
                    std::count_if(buttons.begin(), buttons.end(), [](const StageButton& b) { return b.open; }));
            };
        });
        world().step();
    }

    void TearDown() override
    {
        CampStageMan::reset();
        CoreTest::TearDown();
    }

    CampListManage* list = nullptr;
    std::vector<ChapterRow> shownRows;
    // No count can be -1, so a check still fails if showStagePanel was never called.
    int shownOpen = -1;
};

TEST_F(ChapterListTest, OnlyTheFirstChapterFollowsTheCampaignProgress)
{
    ASSERT_EQ(shownRows.size(), 1U);
    EXPECT_EQ(shownRows[0].model.Name, "第一章");
    // With 5 stages cleared the next one opens as well, which makes 6. The copy below differs only
    // in its name and gets just 1 open stage under the same progress, so the name decides whether
    // progress counts.
    GameMan::Instance().record().playerCampStageData.普通关卡通关进度 = 5;
    list->Pub_ZhanYiInfoClick(shownRows[0].model);
    EXPECT_EQ(shownOpen, 6);
    ZhanYiData other = shownRows[0].model;
    other.Name = "第二章";
    list->Pub_ZhanYiInfoClick(other);
    EXPECT_EQ(shownOpen, 1);
}

TEST_F(ChapterListTest, AForestStageStartsANewRunWithItsMapAndCostsNothing)
{
    GameMan& game = GameMan::Instance();
    campaignStageData().lastFightResult = CampaignStageData::kFightLost;
    // A map left from an earlier start is not the forest stage's.
    CampStageMan::mapInfo = mapOfStage(20);
    // Kept before the launch to show that a forest stage takes no action from the record.
    const int actions = game.record().actionCount;
    list->Btn_Clike(3);
    EXPECT_EQ(CampStageMan::CampName, forestCampaign);
    EXPECT_EQ(CampStageMan::CampStageNo, 3);
    EXPECT_EQ(CampStageMan::mapInfo, mapOfStage(3));
    EXPECT_EQ(campaignStageData().lastFightResult, CampaignStageData::kFirstVisit);
    EXPECT_EQ(game.record().actionCount, actions);
    // The forest has no twelfth stage: nothing starts.
    EXPECT_FALSE(startForestStage(12));
    // The refused start must leave the running stage alone, so the number is still 3 and not 12.
    EXPECT_EQ(CampStageMan::CampStageNo, 3);
}

TEST_F(ChapterListTest, TheEnergyGiftIsSavedAtOnce)
{
    GameMan& game = GameMan::Instance();
    const int before = game.record().energy;
    // Two presses in a row both pay; the first does not use the gift up.
    list->Btn_Go_CionShop();
    list->Btn_Go_CionShop();
    EXPECT_EQ(game.record().energy, before + 2 * CampListManage::kEnergyGift);
    // Read back from the preference store, not from the live record. The test never saves by
    // itself, so the stored energy can only match if the presses wrote it.
    PlayerData stored;
    ASSERT_TRUE(readRecord(preferences().getString(Constant::PlayerRecordKey), stored).ok());
    EXPECT_EQ(stored.energy, before + 2 * CampListManage::kEnergyGift);
}

} // namespace
} // namespace zorvak
