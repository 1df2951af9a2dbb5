/*
 * Runs a campaign stage wave by wave. InitRougou opens the pick phase, Pub_RougouEnd spawns both
 * sides for deployment, and Pub_Go starts the clock that onFrame then follows until a verdict. A
 * won wave that is not the final one clears the field and returns to InitRougou; any other verdict
 * brings up the result canvas. The phases share clock_, teamManager_ and the three unit lists,
 * which spawnSides renews for each wave.
 */
#include "game/campaign/camp_fight_manage.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/campaign/camp_rougou_man.h"
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/camp_totals.h"
#include "game/campaign/campaign_screens.h"
#include "game/campaign/fight_end_man.h"
#include "game/campaign/fight_speed_controller.h"
#include "game/campaign/skill_up_man.h"
#include "game/campaign/stage_clear.h"
#include "game/campaign/stage_launcher.h"
#include "game/core/services/tag_manager.h"
#include "game/core/services/toast_sink.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/core/widgets/panel_toast.h"
#include "game/units/common/fight_context.h"
#include "game/units/hero/hero_base.h"
#include "game/units/skill/skill_base.h"
#include "platform/log.h"
#include "platform/random.h"

#include <array>

namespace zorvak {

namespace {

constexpr std::string_view kFightObjs = "fightObjs";
constexpr std::string_view kRunObjs = "runObjs";
constexpr std::string_view kLoginScene = "0Login";
constexpr std::string_view kBossToast = "Boss来袭,英雄可拖动布阵";
constexpr std::string_view kDragToast = "战场可拖动\r\n英雄可点击查看详情";
constexpr int kBossToastLastStage = 2;
/// Root objects left by a finished wave: skill objects, shots and summoned animals.
constexpr std::array<std::string_view, 5> kLeftoverMarks{"(Clone)", "P1动物", "P1棕熊", "P2动物", "P2棕熊"};

// The mark may stand anywhere in the name, so "Shot(Clone)" counts as well.
bool isLeftover(const GameObject& object)
{
    for (std::string_view mark : kLeftoverMarks)
        if (object.name().find(mark) != std::string::npos)
            return true;
    return false;
}

void destroyChildren(GameObject* parent)
{
    if (!parent)
        return;
    for (const auto& child : parent->children())
        child->destroy();
}

} // namespace

void CampFightManage::onCreate()
{
    instance_ = this;
    fightContext().campaignRegistry = teamManager_.get();
}

void CampFightManage::onDestroy()
{
    // The context holds a bare pointer, so it is cleared before teamManager_ goes, but only while
    // it still points to this one.
    if (fightContext().campaignRegistry == teamManager_.get())
        fightContext().campaignRegistry = nullptr;
    if (instance_.get() == this)
        instance_ = nullptr;
}

void CampFightManage::onStart()
{
    // The later phases read the current wave's record, so an empty stage has to leave before
    // InitRougou.
    if (CampStageMan::list_curStageMonsterData.empty()) {
        leaveWithoutStage();
        return;
    }
    show(布局障碍物, false);
    Constant::isFightStart = false;
    world().setTimeScale(1);
    InitRougou();
}

void CampFightManage::leaveWithoutStage()
{
    // Only a direct load of the scene gets here: every launcher fills the stage record first.
    logWarning("the campaign scene was opened with no stage to play");
    for (Ref<GameObject>* canvas : {&Canvas_三选一, &Canvas_布阵, &Canvas_FightUI, &Canvas_FightEnd})
        show(*canvas, false);
    GameMan* game = GameMan::Existing();
    // The hub needs a loaded player, so without play data the way leads to the login scene.
    world().loadScene(game && game->playData ? kHubScene : kLoginScene);
}

void CampFightManage::show(Ref<GameObject>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

void CampFightManage::toast(std::string_view text)
{
    // The scene's own toast panel comes first; the shared sink serves when none is set.
    if (Toast)
        Toast->Setup(text);
    else
        showToast(text);
}

GameObject* CampFightManage::fightObjs() const
{
    return world().find(kFightObjs);
}

void CampFightManage::InitRougou()
{
    const StageMonsterData& wave = CampStageMan::getCurStageMonsterData();
    GameMan* game = GameMan::Existing();
    const int adViews = game && game->playData ? game->playData->ADSeeCount : 0;
    // The count must pass the threshold, not just reach it, and without player data it is taken as
    // 0. Each new pick phase sets the allowance again, so an unused reroll does not carry over.
    CampStageMan::免费刷新次数 = adViews > kFreeRerollAdViews ? 1 : 0;
    show(Canvas_布阵, false);
    show(Canvas_FightUI, false);
    show(Canvas_FightEnd, false);
    show(endPanel, false);
    show(Canvas_三选一, true);
    // curRoundIndex starts from zero while the screen counts from one: index 0 is shown as wave 1.
    if (screens)
        screens->showWave(CampStageMan::curRoundIndex + 1);
    if (CampRougouMan* pick = CampRougouMan::instance())
        pick->setup(wave);
}

void CampFightManage::Pub_RougouEnd()
{
    destroyChildren(world().find(kRunObjs));
    if (screens) {
        screens->placeCamera(kDeployCameraX, 0);
        // Zero means no size has been noted yet. The first deployment stores the camera's size,
        // and later ones restore it, since Pub_Go glides the camera to kFightCameraSize.
        if (startSize_ != 0)
            screens->setCameraSize(startSize_);
        else
            startSize_ = screens->cameraSize();
    }
    show(Canvas_三选一, false);
    show(布局障碍物, true);
    show(Canvas_布阵, true);
    spawnSides();
    Constant::isFightStart = false;
    if (CompFight_GSController* speed = CompFight_GSController::instance())
        speed->Pub_ShowGo();
    // With the limit at 2, the final waves of stages 1 and 2 show the hint and stage 3 no longer
    // does.
    if (CampStageMan::isEndWave() && CampStageMan::CampStageNo <= kBossToastLastStage)
        toast(kBossToast);
}

void CampFightManage::spawnSides()
{
    英雄objList.clear();
    军团objList.clear();
    敌人objList.clear();
    // The old registry is kept rather than destroyed, because bare pointers to it were handed out,
    // such as the one 局内道具 gives its skill. Moving the unique_ptr leaves its address unchanged.
    if (teamManager_)
        pastRegistries_.push_back(std::move(teamManager_));
    teamManager_ = std::make_unique<MapTeamManager>();
    fightContext().campaignRegistry = teamManager_.get();
    if (screens)
        screens->beginDrag();
    // Pub_Go may have left the last wave's fight speed in force; deployment runs at normal speed.
    world().setTimeScale(1);
    GameMan& game = GameMan::Instance();
    SideSpawner spawner{*teamManager_, fightObjs()};
    PlayerSide side = spawner.LoadP1(game.FootmanList, game.HeroList, game.GetCurStageHero());
    英雄objList = std::move(side.heroes);
    军团objList = std::move(side.squads);
    // LoadP2 fills the enemy list through its reference, and what it returns primes the clock for
    // this wave.
    clock_.reset(spawner.LoadP2(CampStageMan::getCurStageMonsterData(), 敌人objList));
    局内道具();
}

void CampFightManage::局内道具()
{
    // The shield is cast in the name of the first hero, so this runs after LoadP1 has filled the
    // list, and a side without heroes gets none.
    if (!SkillUpMan::has(SkillUpMan::kOpeningShield) || 英雄objList.empty() || !英雄objList.front())
        return;
    const auto model = GameMan::Instance().GetValue_CardModel_dic(kOpeningShieldCard);
    if (!model)
        return;
    Ref<GameObject> shield = world().instantiate(model->PrefabPath, glm::vec3{0.0f});
    SkillBase* skill = shield ? shield->get<SkillBase>() : nullptr;
    if (!skill)
        return;
    GameObject& caster = *英雄objList.front();
    skill->skillLv = 1;
    skill->Init(Ref<GameObject>{caster}, teamManager_->GetHeroBase(&caster));
    skill->teamManager = teamManager_.get();
}

void CampFightManage::Pub_Go()
{
    if (screens)
        screens->endDrag();
    clock_.start();
    // Positions are saved as the player left them, before onFrame begins to run the fight.
    SavePos();
    show(Canvas_三选一, false);
    show(Canvas_布阵, false);
    show(Canvas_FightUI, true);
    if (CompFight_GSController* speed = CompFight_GSController::instance())
        world().setTimeScale(speed->currentTimeScale);
    if (screens)
        screens->refreshTeamInfo();
    if (CampStageMan::CampStageNo == 1 && !CampStageMan::isEndWave())
        toast(kDragToast);
    if (screens)
        screens->glideCamera(kFightCameraSize, kFightCameraX, kFightGlideSeconds);
}

void CampFightManage::SavePos()
{
    GameMan& game = GameMan::Instance();
    const auto store = [](ModelList& models, const std::vector<Ref<GameObject>>& objects) {
        // Models and objects are paired by index up to the shorter list. With three models and two
        // objects the third model keeps its old position, as does one whose object is gone.
        for (std::size_t i = 0; i < models.size() && i < objects.size(); ++i)
            if (objects[i])
                models[i]->pos = objects[i]->transform().position();
    };
    store(game.HeroList, 英雄objList);
    store(game.FootmanList, 军团objList);
    GameObject* parent = fightObjs();
    if (!parent)
        return;
    // Under the common parent the units can be swept away by clearField, which destroys that
    // object's children.
    for (auto* list : {&英雄objList, &军团objList, &敌人objList})
        for (Ref<GameObject>& unit : *list)
            if (unit)
                unit->setParent(parent, true);
}

void CampFightManage::onFrame()
{
    if (!clock_.isFight)
        return;
    const float dt = world().time().deltaTime;
    // Enemies due this frame are spawned before the wave is judged, so the verdict is not reached
    // ahead of them.
    spawnLate(dt);
    judge(dt);
}

void CampFightManage::spawnLate(float dt)
{
    SideSpawner spawner{*teamManager_, fightObjs()};
    for (const MonsterInfo& info : clock_.dueSpawns(dt))
        if (auto model = monsterModel(info))
            敌人objList.push_back(spawner.AddMonsterToSence(info, *model, true));
}

void CampFightManage::judge(float dt)
{
    // No verdict means the fight goes on; what follows runs only on the frame that decides the
    // wave.
    const std::optional<WaveVerdict> verdict = clock_.judge(dt, *teamManager_);
    if (!verdict)
        return;
    addRoundTotal(*teamManager_, GameMan::Instance().dictPlayerTotal_HeroName_HeroBase);
    show(Canvas_FightUI, false);
    const bool won = *verdict == WaveVerdict::Won;
    // Worked out before ShowFightEnd, which may raise curRoundIndex and so change what the current
    // wave is.
    const bool stageOver = !won || CampStageMan::isFinalWave();
    ShowFightEnd(won);
    // Shown last, since InitRougou hides this panel on the way to the next wave.
    show(endPanel, stageOver);
}

void CampFightManage::ShowFightEnd(bool isWin)
{
    const bool final = CampStageMan::isFinalWave();
    if (isWin && !final) {
        // The index moves on first, because InitRougou reads the wave record it sets up from
        // CampStageMan's current round.
        ++CampStageMan::curRoundIndex;
        if (screens)
            screens->showWave(CampStageMan::curRoundIndex + 1);
        // Stops onFrame from spawning and judging while the next wave is picked and deployed.
        clock_.isFight = false;
        clearField();
        if (screens)
            screens->placeCamera(kDeployCameraX, 0);
        InitRougou();
        return;
    }
    // The win result is filled while its canvas is still hidden, the loss result once it is up.
    if (isWin)
        payStage();
    show(Canvas_FightEnd, true);
    if (!isWin)
        if (FightEndMan* result = FightEndMan::instance())
            result->Setup(FightEndMan::kLoss, {});
}

void CampFightManage::payStage()
{
    GameMan& game = GameMan::Instance();
    const std::vector<BossDropItem> drops =
        payStageClear(game.record(), TagManager::Instance(), CampStageMan::getCurStageMonsterData(),
                      CampStageMan::CampStageNo, rng());
    // Follows the payout, so that the update works on a record that already holds the rewards.
    game.UpdatePlayer();
    if (FightEndMan* result = FightEndMan::instance())
        result->Setup(FightEndMan::kWin, drops);
}

void CampFightManage::clearField()
{
    // Leftovers at the root are known only by name, while the units moved by SavePos are found
    // under the fight parent, so both sweeps are needed.
    for (const auto& root : world().scene().roots())
        if (isLeftover(*root))
            root->destroy();
    destroyChildren(fightObjs());
}

void CampFightManage::HideHeroInfo()
{
    // Slots whose cell is unset or gone are passed over.
    for (auto* cells : {&P1HeroInfoList, &P2HeroInfoList})
        for (const Ref<HeroInfoCell>& cell : *cells)
            if (cell)
                cell->Hide();
}

} // namespace zorvak
