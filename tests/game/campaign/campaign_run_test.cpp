// A campaign stage played through its controllers, with plain test units standing in for the roster.

#include "engine/path/pathfinder.h"
#include "engine/physics/shape_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "game/campaign/camp_fight_manage.h"
#include "game/campaign/camp_rougou_man.h"
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/fight_end_man.h"
#include "game/campaign/fight_speed_controller.h"
#include "game/campaign/result_panels.h"
#include "game/campaign/side_spawner.h"
#include "game/campaign/stage_launcher.h"
#include "game/campaign/stand_in_units.h"
#include "game/core/core_fixture.h"
#include "game/core/services/tag_manager.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/core/ui/button_click_util.h"
#include "game/data/fixed_stage.h"
#include "game/units/common/box_collider.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/path_ticker.h"
#include "game/units/common/recording_look.h"
#include "game/units/unit_fixture.h"

#include <algorithm>

namespace zorvak {
namespace {

constexpr std::string_view kRunUnit = "Prefabs/Test/营地战斗兵";
constexpr std::string_view kTestHero = "Hero_营地测试";
constexpr std::string_view kTestEnemy = "Hero_营地敌人";

// Every model made by addModel names this template, so the picked hero and the wave's enemy spawn
// as the same plain unit and no test depends on a roster unit's behaviour. The registration runs
// during static initialisation, before any test spawns a unit.
const TemplateRegistration kRunUnitTemplate{std::string{kRunUnit}, [](GameObject& root) {
                                                root.add<RecordingLook>();
                                                root.add<BoxCollider>();
                                                root.add<testing::PlainUnit>();
                                            }};

// Stores what the pick controller asks the screen to show. heroOffers gets one size per offer, so
// {1} means a single offer of a single hero. firstMet doubles as a flag: pickFirst takes a
// non-empty list to mean that a hero was just introduced.
struct RecordingPicks final : PickPanels {
    void showHeroFirst(const HeroModel& hero) override { firstMet.push_back(hero.HeroName); }
    void showHeroOffer(const OfferModels& offer, bool showRefresh) override
    {
        heroOffers.push_back(offer.size());
        refreshShown = showRefresh;
    }
    std::vector<std::size_t> heroOffers;
    std::vector<std::string> firstMet;
    bool refreshShown = false;
};

// Counts results instead of drawing them. A stage that is still running gives wins + losses == 0,
// and assigning {} readies the recorder for another stage while FightEndMan keeps pointing at the
// same object.
struct RecordingResult final : ResultPanels {
    void showLost(const std::vector<std::shared_ptr<HeroModel>>&) override { ++losses; }
    void showWin(const std::vector<std::shared_ptr<HeroModel>>&, const std::vector<BossDropItem>& drops) override
    {
        ++wins;
        shownDrops = drops.size();
    }
    void showNextStage(bool shown) override { nextStage = shown; }
    void showNextRound() override { ++nextRounds; }
    int wins = 0;
    int nextRounds = 0;
    int losses = 0;
    std::size_t shownDrops = 0;
    bool nextStage = false;
};

StageMonsterData wave(int heroPicks)
{
    StageMonsterData data;
    data.chooHeroCount = heroPicks;
    // Naming one fixed hero makes the offer predictable: wave(1) offers kTestHero alone, while
    // wave(0) has no pick and needs no name.
    if (heroPicks > 0)
        data.fixedHeroNamelist = {std::string{kTestHero}};
    data.monsterList.push_back({.MonsterName = std::string{kTestEnemy}, .pos = {3, 0, 0}});
    return data;
}

// Runs the campaign controllers on simulated time. A test usually calls openScene, makes its pick,
// decides the fight with killAll, then calls startFight and stepFor so that the controllers notice
// the outcome and report it to the recorders.
class CampaignRunTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ButtonClickUtil::reset();
        GameMan& game = GameMan::Instance();
        game.playData = std::make_shared<PlayerData>(newStartRecord());
        addModel(kTestHero);
        addModel(kTestEnemy);
        // The context is emptied first and then pointed at members of this fixture, so nothing of
        // an earlier test stays in it. TearDown empties it again before those members are
        // destroyed.
        fightContext() = {};
        fightContext().shapes = &shapes;
        fightContext().pathfinder = &pathfinder;
        pathfinder.addGrid({.name = "P1Grid", .width = 60, .depth = 40, .nodeSize = 0.5f});
        pathfinder.scanAll();
        world().createObject("TagManager").add<TagManager>();
        world().createObject("paths").add<PathTicker>(pathfinder);
        world().createObject("fightObjs");
        world().createObject("runObjs");
    }

    void TearDown() override
    {
        // The stage data is static and would otherwise reach the next test. The world is cleared
        // while the pathfinder still exists, because the PathTicker in it was given that object.
        CampStageMan::reset();
        world().clear();
        fightContext() = {};
        CoreTest::TearDown();
    }

    static void addModel(std::string_view name)
    {
        HeroModel model;
        model.HeroName = std::string{name};
        model.PrefabPath = std::string{kRunUnit};
        GameMan::Instance().heroModel_dic.add(model.HeroName, std::make_shared<const HeroModel>(model));
    }

    /// The scene's controllers, made and started as a scene load would.
    void openScene(std::vector<StageMonsterData> waves, int stageNo)
    {
        // The run and the stage data are set before the controllers are built, since the first
        // offer has already been shown by the time this method returns.
        GameMan::Instance().InitNewFight();
        CampStageMan::Init("", stageNo, std::move(waves), 0, 0);
        buildControllers();
    }

    // Everything is created and wired inside the callback, so the controllers have their panels
    // and canvases before the closing step runs. Each call overwrites pick, result, speed and
    // fight, which lets one test build the scene again for another stage.
    void buildControllers()
    {
        world().buildThenCreate([this] {
            endPanel = &world().createObject("endPanel");
            GameObject& pickCanvas = world().createObject("Canvas_三选一");
            pick = &pickCanvas.add<CampRougouMan>();
            pick->panels = &picks;
            GameObject& endCanvas = world().createObject("Canvas_FightEnd");
            result = &endCanvas.add<FightEndMan>();
            result->panels = &resultPanels;
            GameObject& deployCanvas = world().createObject("Canvas_布阵");
            speed = &deployCanvas.add<CompFight_GSController>();
            speed->btn_go = &world().createObject("btn_go", &deployCanvas);
            GameObject& controller = world().createObject("CampFightManage");
            fight = &controller.add<CampFightManage>();
            fight->endPanel = endPanel;
            fight->Canvas_三选一 = &pickCanvas;
            fight->Canvas_FightEnd = &endCanvas;
            fight->Canvas_布阵 = &deployCanvas;
        });
        world().step();
    }

    void stepFor(float seconds)
    {
        // Adding 0.5 before the cast rounds to the nearest frame: a quotient of 54.99 from float
        // error gives 55 frames, where a bare cast would give 54.
        const int frames = static_cast<int>(seconds / GameTime::kStep + 0.5f);
        for (int i = 0; i < frames; ++i)
            world().step();
    }

    // Sets the death state directly, without a hit, so the outcome does not depend on combat. A
    // failed ASSERT_TRUE leaves only this helper, not the calling test, and units later in the
    // list then stay alive.
    static void killAll(const std::vector<Ref<GameObject>>& units)
    {
        for (const Ref<GameObject>& unit : units) {
            ASSERT_TRUE(unit);
            HeroBase* base = unit->get<HeroBase>();
            base->Hp = 0;
            base->isLive = false;
        }
    }

    void startFight()
    {
        // The start button is guarded against clicks that follow each other too quickly, so the
        // clock first runs 0.1 seconds past the guard.
        stepFor(CompFight_GSController::kStartGuardSeconds + 0.1f);
        speed->Btn_Go();
    }

    PlayerData& record() { return GameMan::Instance().record(); }

    // Declared before pathfinder, which is constructed from it, and therefore destroyed after it.
    ShapeWorld shapes;
    Pathfinder pathfinder{shapes};
    RecordingPicks picks;
    RecordingResult resultPanels;
    Ref<GameObject> endPanel;
    CampRougouMan* pick = nullptr;
    FightEndMan* result = nullptr;
    CompFight_GSController* speed = nullptr;
    CampFightManage* fight = nullptr;
};

TEST_F(CampaignRunTest, EveryEnemyOfTheFixedStagesFindsItsModel)
{
    // The forest stages field units that neither catalogue lists (角斗士, 美杜莎, ...): they still spawn.
    int enemies = 0;
    for (int stageNo = 1; stageNo <= forestStageCount; ++stageNo) {
        const std::optional<FixedStage> stage = forestStage(stageNo);
        ASSERT_TRUE(stage) << stageNo;
        for (const StageMonsterData& data : stage->waves) {
            for (const MonsterInfo& info : data.monsterList) {
                const auto model = monsterModel(info);
                ASSERT_TRUE(model) << "stage " << stageNo << ": " << info.MonsterName;
                EXPECT_EQ(model->HeroName, info.MonsterName);
                ++enemies;
            }
        }
    }
    // Without this check the loops would pass even if every stage came back with no monsters.
    EXPECT_GT(enemies, 0);
    EXPECT_EQ(monsterModel({.MonsterName = "无名之辈"}), nullptr);
}

TEST_F(CampaignRunTest, TwoWavesWonPayTheStageAndEveryDeploymentShowsTheStartButton)
{
    openScene({wave(1), wave(0)}, 1);
    ASSERT_EQ(picks.heroOffers, std::vector<std::size_t>{1});
    EXPECT_TRUE(picks.refreshShown) << "a fixed offer may be refreshed once";
    pick->Btn_ChooseHero(0);
    ASSERT_EQ(picks.firstMet, std::vector<std::string>{std::string{kTestHero}});
    EXPECT_EQ(GameMan::Instance().HeroList[0]->HeroName, kTestHero);
    pick->ShowNextPanel();
    ASSERT_EQ(fight->heroes().size(), 1u);
    ASSERT_EQ(fight->enemies().size(), 1u);
    EXPECT_TRUE(speed->btn_go->activeSelf());
    EXPECT_EQ(fightContext().campaignRegistry, &fight->teamManager()) << "a skill with no registry finds this wave's";

    // With no live enemy left the fight is won soon after the start; 1.1 simulated seconds are
    // enough for the controller to see it and set up the next wave.
    killAll(fight->enemies());
    startFight();
    EXPECT_FALSE(speed->btn_go->activeSelf());
    stepFor(1.1f);
    EXPECT_EQ(CampStageMan::curRoundIndex, 1);
    EXPECT_FALSE(endPanel->activeSelf()) << "a won wave that is not the last leaves the end panel hidden";
    EXPECT_TRUE(speed->btn_go->activeSelf()) << "the second wave can be started";
    // Gives the old wave's delayed clean-up time to run; if it also took the new units, the
    // reference checked below would be empty.
    stepFor(0.1f);
    ASSERT_EQ(fight->heroes().size(), 1u);
    ASSERT_TRUE(fight->heroes()[0]) << "the new wave's units survive the clean-up of the old one";
    EXPECT_EQ(fightContext().campaignRegistry, &fight->teamManager()) << "and the second wave's";
    EXPECT_EQ(record().playerCampStageData.普通关卡通关进度, 0);

    // Progress was still 0 after the first wave and becomes 1 below: the stage counts, and unlocks
    // its hero, only when the last wave is won.
    killAll(fight->enemies());
    startFight();
    stepFor(1.1f);
    EXPECT_EQ(resultPanels.wins, 1);
    EXPECT_TRUE(endPanel->activeSelf());
    EXPECT_EQ(record().playerCampStageData.普通关卡通关进度, 1);
    EXPECT_NE(std::find(record().HeroNames.begin(), record().HeroNames.end(), "Hero_004"), record().HeroNames.end());
    EXPECT_GE(resultPanels.shownDrops, 1u) << "the unlocked hero is shown";
    EXPECT_TRUE(resultPanels.nextStage);
}

TEST_F(CampaignRunTest, ALostWavePaysNothing)
{
    openScene({wave(1), wave(0)}, 5);
    pick->Btn_ChooseHero(0);
    pick->ShowNextPanel();
    const int gold = record().gold;
    killAll(fight->heroes());
    startFight();
    stepFor(1.1f);
    EXPECT_EQ(resultPanels.losses, 1);
    EXPECT_EQ(resultPanels.wins, 0);
    EXPECT_EQ(CampStageMan::curRoundIndex, 0);
    EXPECT_EQ(record().gold, gold);
    EXPECT_EQ(record().playerCampStageData.普通关卡通关进度, 0);
    EXPECT_TRUE(endPanel->activeSelf());
}

TEST_F(CampaignRunTest, OnlyAWinPaysAndTheNextRoundPanelComesAlone)
{
    openScene({wave(0)}, 5);
    const int gold = record().gold;
    struct Case {
        std::string_view type;
        int nextRounds;
    };
    for (const Case& c : {Case{FightEndMan::kNextRound, 1}, Case{"平局", 0}}) {
        // Reset for each type, whereas wins and losses are not, so their sum of 0 covers both
        // calls. Neither type pays: kNextRound shows its panel once, and the other shows neither a
        // result nor a next-round panel.
        resultPanels.nextRounds = 0;
        result->Setup(c.type, {});
        EXPECT_EQ(resultPanels.nextRounds, c.nextRounds) << c.type;
        EXPECT_EQ(resultPanels.wins + resultPanels.losses, 0) << c.type;
        EXPECT_EQ(record().gold, gold) << c.type;
    }
}

TEST_F(CampaignRunTest, PauseKeepsTheChosenSpeedForResumeAndFastSpeedWaitsForChapterSix)
{
    openScene({wave(1)}, 1);
    pick->Btn_ChooseHero(0);
    pick->ShowNextPanel();
    startFight();
    EXPECT_FALSE(ButtonClickUtil::CanClick(CompFight_GSController::kStartGuardSeconds));
    speed->Btn_Speed_15();
    EXPECT_FLOAT_EQ(speed->currentTimeScale, 1) << "progress 0: fast speed is locked";
    record().playerCampStageData.普通关卡通关进度 = CompFight_GSController::kFastSpeedProgress + 1;
    speed->Btn_Speed_Stop();
    EXPECT_FLOAT_EQ(world().timeScale(), 0);
    // While the fight is paused the chosen speed is only stored: the world stays at 0 until
    // Btn_Speed_start applies it.
    speed->Btn_Speed_15();
    EXPECT_FLOAT_EQ(world().timeScale(), 0) << "a speed chosen while paused waits for resume";
    speed->Btn_Speed_start();
    EXPECT_FLOAT_EQ(world().timeScale(), CompFight_GSController::kFastSpeed);
}

TEST_F(CampaignRunTest, NextStageAndPlayAgainStartAtTheFirstWaveAndPayOnlyTheirOwnStage)
{
    openScene({wave(1), wave(0)}, 5);
    // Left-overs of the current stage. If they survived the change, stage 6 would open on its
    // second wave and carry the 99 gold of stage 5.
    CampStageMan::curRoundIndex = 1;
    CampStageMan::StageGold = 99;
    const int actions = record().actionCount;
    result->Btn_NextStage();
    EXPECT_EQ(CampStageMan::CampStageNo, 6);
    EXPECT_EQ(CampStageMan::curRoundIndex, 0);
    EXPECT_EQ(CampStageMan::StageGold, 0);
    EXPECT_EQ(record().actionCount, actions - kStageActionCost);
    result->Btn_PlayAgain();
    EXPECT_EQ(CampStageMan::CampStageNo, 6);

    CampStageMan::CampStageNo = CampStageMan::kLastStage;
    result->Btn_NextStage();
    EXPECT_EQ(CampStageMan::CampStageNo, CampStageMan::kLastStage) << "no stage after the last";
}

TEST_F(CampaignRunTest, OnlyAHubStageCostsActionPointsWhenItIsPlayedAgain)
{
    struct Case {
        std::string_view campaign;
        int cost;
    };
    openScene({wave(0)}, 2);
    for (const Case& c : {Case{"", kStageActionCost}, Case{forestCampaign, 0}}) {
        SCOPED_TRACE(c.campaign.empty() ? "hub stage" : "forest stage");
        CampStageMan::CampName = std::string{c.campaign};
        CampStageMan::CampStageNo = 2;
        const int actions = record().actionCount;
        result->Btn_PlayAgain();
        EXPECT_EQ(CampStageMan::CampStageNo, 2);
        EXPECT_EQ(CampStageMan::CampName, c.campaign);
        EXPECT_EQ(record().actionCount, actions - c.cost);
    }
}

/// One pick of whatever offer is open; false when no pick was open.
void pickFirst(CampRougouMan& pick, RecordingPicks& picks)
{
    // An introduction is closed on its own: this call only moves on, and the next one picks.
    if (!picks.firstMet.empty()) {
        picks.firstMet.clear();
        pick.ShowNextPanel();
        return;
    }
    // Both choices are tried without asking which kind of offer is open. A reward is taken only
    // while something is left to choose, and a skill goes to the first hero, so front() is read
    // only when the run has one.
    pick.Btn_ChooseFootman(0);
    pick.Btn_ChooseHero(0);
    if (pick.chooSkillCount > 0 || pick.chooSkillUp > 0 || !pick.chooseRewardList.empty())
        pick.Btn_ChooseReward(0);
    if (!GameMan::Instance().HeroList.empty())
        pick.Pub_GiveSkill(GameMan::Instance().HeroList.front()->HeroName);
}

TEST_F(CampaignRunTest, EveryGeneratedStageReachesAResult)
{
    testing::standInForMissingTemplates();
    record().playerCampStageData.普通关卡通关进度 = CampStageMan::kLastStage;
    constexpr float kFightSeconds = 0.5f;
    // Ends a stage that makes no headway. Each pass makes one pick or plays one wave, and the
    // pre-increment allows 399 passes; a stage without a result by then fails the check after the
    // loop.
    constexpr int kMaxSteps = 400;
    for (int stageNo = 1; stageNo <= CampStageMan::kLastStage; ++stageNo) {
        ASSERT_TRUE(prepareStage("", stageNo)) << stageNo;
        const int waves = static_cast<int>(CampStageMan::list_curStageMonsterData.size());
        resultPanels = {};
        buildControllers();
        int steps = 0;
        while (resultPanels.wins + resultPanels.losses == 0 && ++steps < kMaxSteps) {
            if (fight->Canvas_三选一->activeSelf()) {
                pickFirst(*pick, picks);
                continue;
            }
            startFight();
            // Half a second of real combat comes before the enemies are killed, so the heroes may
            // fall first. The check after the loop therefore accepts a win or a loss, but exactly
            // one of them.
            stepFor(kFightSeconds);
            killAll(fight->enemies());
            stepFor(1.1f);
        }
        EXPECT_EQ(resultPanels.wins + resultPanels.losses, 1) << "stage " << stageNo << " of " << waves << " waves";
        // The step after this loop lets the destroyed objects go before buildControllers makes the
        // next stage's scene.
        for (const auto& root : world().scene().roots())
            root->destroy();
        world().step();
    }
    EXPECT_EQ(nextStageOf("", CampStageMan::kLastStage), 0) << "no stage after the last";
}

} // namespace
} // namespace zorvak
