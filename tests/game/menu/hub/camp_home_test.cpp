/*
 * Covers the camp home of the hub: tutorials, stage choice, the start of a fight and the ways to
 * other scenes. A helper installs a record with a given progress, creates the home, attaches
 * callbacks that collect its output, and steps the world once so that its start logic runs. A
 * scene change takes effect only at a later step. Stage data and unlock queues are static and
 * outlive the world, so tests have to reset or consume them. The closing test takes notices from
 * those queues without a scene.
 */
#include "engine/scene/game_object.h"
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/older/camp_list_manage.h"
#include "game/campaign/wait_to_do_man.h"
#include "game/core/core_fixture.h"
#include "game/core/services/tag_manager.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/menu/hub/tab_camp_manage.h"
#include "game/menu/hub/unlock_notice.h"
#include "platform/json_record.h"
#include "platform/preference_store.h"

namespace zorvak {
namespace {

class CampHomeTest : public CoreTest {
protected:
    TabCampManage& openHome(int progress)
    {
        GameMan& game = GameMan::Instance();
        game.playData = std::make_shared<PlayerData>(newStartRecord());
        // Has to be set before the home starts, because the stage choice and the tutorials depend
        // on it.
        game.playData->playerCampStageData.普通关卡通关进度 = progress;
        auto& home = world().createObject("camp").add<TabCampManage>();
        // The callbacks are attached between creating the component and the first step; attached
        // any later, they would miss what the home reports as it starts.
        home.Text_curIndex = [this](std::string_view text) { stageLabel = std::string(text); };
        home.showNotice = [this](const UnlockNotice& notice) { notices.push_back(notice.type + "|" + notice.content); };
        home.showHeroTabDot = [this] { ++heroDots; };
        world().step();
        return home;
    }

    void TearDown() override
    {
        // The chosen stage and its monsters are static, so clearing the world alone would carry
        // them into the next test.
        CampStageMan::reset();
        CoreTest::TearDown();
    }

    std::string stageLabel;
    std::vector<std::string> notices;
    int heroDots = 0;
};

// The hero tab's tutorials come once per record, from progress 2 and 6, the later replacing the earlier; a waiting
// unlock still shows at the next start.
TEST_F(CampHomeTest, TheHeroTutorialsShowOncePerRecord)
{
    struct Case {
        int progress;
        const char* shown;
    };
    // Progress 5 still gets the first tutorial and 6 the second, which marks the point where one
    // replaces the other.
    constexpr Case kCases[] = {
        {.progress = 2, .shown = "功能|查看与升级您的英雄"},
        {.progress = 5, .shown = "功能|查看与升级您的英雄"},
        {.progress = 6, .shown = "功能|10个碎片可以解锁英雄"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.progress);
        // Each progress gets a store of its own, so the tutorial counts as unseen again. The two
        // starts of one case share the store, and that is how the second knows it was shown.
        store = std::make_unique<PreferenceStore>(folder / ("record" + std::to_string(c.progress) + ".db"));
        installPreferences(store.get());
        for (int start = 0; start < 2; ++start) {
            world().clear();
            world().startEmptyScene();
            world().createObject("TagManager").add<TagManager>();
            notices.clear();
            heroDots = 0;
            // Queued only for the second start: the single notice must then be the unlock, which
            // also shows that the tutorial did not come again.
            if (start == 1)
                WaitToDoMan::unlockHeroList = {"Hero_009"};
            openHome(c.progress);
            ASSERT_EQ(notices.size(), 1U);
            // Only the beginning is compared, because the text after the type is not fixed for the
            // unlock notice.
            EXPECT_EQ(notices[0].rfind(start == 0 ? c.shown : "解锁英雄|", 0), 0U) << notices[0];
            EXPECT_EQ(heroDots, start == 0 ? 1 : 0);
        }
    }
}

TEST_F(CampHomeTest, ANewPlayerGoesStraightIntoTheFirstStage)
{
    openHome(0);
    // With progress 0 the home starts stage 1 by itself and spends 5 actions. The count is read
    // before the next step, which is the one that changes the scene.
    const int actions = GameMan::Instance().record().actionCount;
    EXPECT_EQ(CampStageMan::CampStageNo, 1);
    EXPECT_EQ(CampStageMan::curRoundIndex, 0);
    EXPECT_FALSE(CampStageMan::list_curStageMonsterData.empty());
    EXPECT_EQ(actions, newStartRecord().actionCount - 5);
    world().step();
    EXPECT_EQ(world().scene().name(), "3_ZhanYiMap");
}

TEST_F(CampHomeTest, TheArrowsChooseUpToTheNextUnclearedStage)
{
    TabCampManage& home = openHome(5);
    // The highest choice is the stage after the last cleared one, 5 + 1 = 6, and it is also the
    // one chosen at the start.
    EXPECT_EQ(home.curStageNo, 6);
    home.Btn_StageUp();
    EXPECT_EQ(home.curStageNo, 6);
    // Five steps lead from 6 to 1; the two extra ones show that the choice stops there.
    for (int i = 0; i < 7; ++i)
        home.Btn_StageDown();
    EXPECT_EQ(home.curStageNo, 1);
    EXPECT_EQ(stageLabel, "第1关");
}

TEST_F(CampHomeTest, TheLastStageIsTheHighestChoiceOnceEveryStageIsCleared)
{
    TabCampManage& home = openHome(CampStageMan::kLastStage);
    // There is no stage after the last, so the limit must not become progress + 1.
    EXPECT_EQ(home.maxStage, CampStageMan::kLastStage);
    EXPECT_EQ(home.curStageNo, CampStageMan::kLastStage);
    home.Btn_GoFight();
    EXPECT_EQ(CampStageMan::CampStageNo, CampStageMan::kLastStage);
    EXPECT_TRUE(CampStageMan::mapInfo);
}

// The older ways out of the camp home: the free energy is saved at once, the hero list is the collection scene.
TEST_F(CampHomeTest, TheOlderWaysOutGiveEnergyOrOpenTheCollection)
{
    TabCampManage& home = openHome(3);
    GameMan& game = GameMan::Instance();
    const int before = game.record().energy;
    home.Btn_Go_CionShop();
    // Reads the record back from the preferences, because the one in memory would show the gift
    // even if it had not been saved.
    PlayerData stored;
    ASSERT_TRUE(readRecord(preferences().getString(Constant::PlayerRecordKey), stored).ok());
    EXPECT_EQ(stored.energy, before + CampListManage::kEnergyGift);
    home.Btn_Go_HeroList();
    world().step();
    EXPECT_EQ(world().scene().name(), "2TuJian");
}

TEST_F(CampHomeTest, TheHubRunsEvenAfterAPausedFight)
{
    // The time scale belongs to the world, so a fight left while paused would freeze the hub if
    // opening the home did not set it back to 1.
    world().setTimeScale(0);
    openHome(3);
    EXPECT_FLOAT_EQ(world().timeScale(), 1);
}

} // namespace
} // namespace zorvak

namespace zorvak {
namespace {

TEST(UnlockNotices, OnlyTheFirstOfEachQueueIsAnnouncedAndTheSkillNoticeWins)
{
    // Only the first hero is announced, yet the whole queue is emptied: Hero_010 gets no notice,
    // and a second call returns nothing.
    WaitToDoMan::unlockHeroList = {"Hero_009", "Hero_010"};
    auto notice = takeUnlockNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->code, "Hero_009");
    EXPECT_TRUE(WaitToDoMan::unlockHeroList.empty());
    EXPECT_FALSE(takeUnlockNotice());

    // With both queues filled, the skill notice is returned and the hero queue is emptied as well,
    // so that hero is not announced later.
    WaitToDoMan::unlockHeroList = {"Hero_009"};
    WaitToDoMan::unlock肉鸽SkillList = {"足球踢", "热烈"};
    notice = takeUnlockNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->type, "解锁自由技能");
    EXPECT_EQ(notice->code, "足球踢");
    EXPECT_TRUE(WaitToDoMan::unlockHeroList.empty());
    EXPECT_TRUE(WaitToDoMan::unlock肉鸽SkillList.empty());
}

} // namespace
} // namespace zorvak
