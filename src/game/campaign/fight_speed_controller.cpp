/*
 * Keeps the chosen speed in currentTimeScale, apart from the world's time scale, which a pause
 * sets to 0. Resuming, starting a fight and Pub_ResetCurSpeed copy the choice back to the world.
 * The buttons also switch the visible widgets, so that these match the state of the fight.
 */
#include "game/campaign/fight_speed_controller.h"

#include "engine/path/pathfinder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/widget_setters.h"
#include "game/campaign/camp_fight_manage.h"
#include "game/core/services/toast_sink.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/core/ui/button_click_util.h"
#include "game/units/common/fight_context.h"
#include "game/units/view/sprite_scene_dragger.h"

namespace zorvak {

namespace {

int campaignProgress()
{
    // Without a game or a loaded save the progress counts as 0, which keeps fast speed locked.
    GameMan* game = GameMan::Existing();
    if (!game || !game->playData)
        return 0;
    return game->playData->playerCampStageData.普通关卡通关进度;
}

} // namespace

void CompFight_GSController::onCreate()
{
    instance_ = this;
}

void CompFight_GSController::onDestroy()
{
    if (instance_.get() == this)
        instance_ = nullptr;
}

void CompFight_GSController::Btn_Go()
{
    if (!ButtonClickUtil::CanClick(kStartGuardSeconds))
        return;
    Constant::isFightStart = true;
    world().setTimeScale(currentTimeScale);
    setShown(btn_go, false);
    if (CampFightManage* fight = CampFightManage::instance()) {
        fight->teamManager().isCanFight = true;
        fight->Pub_Go();
    }
    // The layout object is hidden before the scan, so that the pathfinder scans the field as it
    // stands during the fight.
    setShown(布局障碍物, false);
    if (fightContext().pathfinder)
        fightContext().pathfinder->scanAll();
}

void CompFight_GSController::SetGameSpeed(float speed)
{
    currentTimeScale = speed;
    world().setTimeScale(speed);
    if (SpriteSceneDragger::instance)
        SpriteSceneDragger::instance->curTimeScale = speed;
}

void CompFight_GSController::setSpeed(float speed, bool fast)
{
    currentTimeScale = speed;
    setShown(BG15, fast);
    setShown(BG1, !fast);
    // A paused world stays paused: picking speed 2 at scale 0 stores 2 and switches the pictures,
    // and Btn_Speed_start applies it later.
    if (world().timeScale() > 0)
        world().setTimeScale(speed);
}

void CompFight_GSController::Btn_Speed_1()
{
    setSpeed(1, false);
}

void CompFight_GSController::Btn_Speed_15()
{
    // The bound itself is still locked: progress 14 shows the toast, 15 sets the speed.
    if (campaignProgress() <= kFastSpeedProgress) {
        showToast("加速功能 第六章解锁");
        return;
    }
    setSpeed(kFastSpeed, true);
}

void CompFight_GSController::Btn_Speed_Stop()
{
    world().setTimeScale(0);
    setShown(btn_go, false);
    setShown(btn_stop, false);
    setShown(panel_Stop, true);
}

void CompFight_GSController::Btn_Speed_start()
{
    world().setTimeScale(currentTimeScale);
    setShown(btn_go, false);
    setShown(btn_stop, true);
    setShown(panel_Stop, false);
}

void CompFight_GSController::Btn_Close_StartInfo2()
{
    setShown(panel_P2Info, false);
}

void CompFight_GSController::Pub_ResetCurSpeed()
{
    world().setTimeScale(currentTimeScale);
}

void CompFight_GSController::Pub_ShowGo()
{
    setShown(btn_go, true);
    setShown(btn_stop, true);
}

} // namespace zorvak
