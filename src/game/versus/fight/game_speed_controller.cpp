#include "game/versus/fight/game_speed_controller.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/units/common/fight_context.h"
#include "game/units/view/sprite_scene_dragger.h"
#include "game/versus/fight/versus_fight_scene.h"

namespace zorvak {

void GameSpeedController::onCreate()
{
    instance_ = this;
}

void GameSpeedController::onDestroy()
{
    if (instance_.get() == this)
        instance_ = nullptr;
}

void GameSpeedController::Btn_Go()
{
    if (isGo)
        return;
    isGo = true;
    Constant::isFightStart = true;
    fightContext().isFightStart = true;
    for (const Ref<GameObject>& shown : {btn_go, panel_P1Info, panel_P2Info})
        if (shown)
            shown->setActive(false);
    if (SpriteSceneDragger* camera = SpriteSceneDragger::instance)
        camera->ZoomToCombatSize(VersusFightScene::kFightCameraSize, 0, VersusFightScene::kZoomSeconds);
    VersusFightScene* fight = VersusFightScene::Instance();
    if (!fight)
        return;
    fight->teamManager().isCanFight = true;
    fight->Pub_ShowOppo();
    const PlayType type = GameMan::Instance().playType;
    if (type != PlayType::天梯回溯) {
        fight->Pub_ShowNoobTip();
        fight->Pub_Go();
        fight->CheckPos();
    }
    SetGameSpeed(1);
    pressed(btnSpeed100);
    fight->onGo();
}

void GameSpeedController::SetGameSpeed(float speed)
{
    currentTimeScale = speed;
    world().setTimeScale(speed);
    if (SpriteSceneDragger* camera = SpriteSceneDragger::instance)
        camera->curTimeScale = speed;
}

void GameSpeedController::pressed(const Ref<Button>& button)
{
    for (const Ref<Button>& each : {btnSpeed100, btnSpeed50, btnSpeed0, btnSpeed150})
        if (each)
            each->setInteractable(each.get() != button.get());
}

void GameSpeedController::Btn_Speed_05()
{
    SetGameSpeed(kHalfSpeed);
    pressed(btnSpeed50);
}

void GameSpeedController::Btn_Speed_1()
{
    SetGameSpeed(1);
    pressed(btnSpeed100);
}

void GameSpeedController::Btn_Speed_15()
{
    const GameMan& game = GameMan::Instance();
    if (!game.playData || game.playData->ladderCount < kFastSpeedMatches) {
        if (VersusFightScene* fight = VersusFightScene::Instance())
            fight->Pub_ShowHint(kFastLockedHint);
        return;
    }
    SetGameSpeed(kFastSpeed);
    pressed(btnSpeed150);
}

void GameSpeedController::Btn_Speed_Stop()
{
    const float speed = world().timeScale() == 0 ? 1.0f : 0.0f;
    currentTimeScale = speed;
    world().setTimeScale(speed);
    pressed(btnSpeed0);
}

} // namespace zorvak
