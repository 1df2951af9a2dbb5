/*
 * Carries the Go and the speed choice of the strip over to the fight scene and the battle camera,
 * each used only if it exists. Go runs in a fixed order: deployment closed, camera zoomed, units
 * released, opponents shown, speed set to 1 and the scene told last.
 */
#include "game/versus/fight/game_speed_controller.h"

#include "game/core/state/game_man.h"
#include "game/units/view/sprite_scene_dragger.h"
#include "game/versus/fight/versus_fight_scene.h"

namespace zorvak {

void GameSpeedController::onCreate()
{
    instance_ = this;
}

void GameSpeedController::onDestroy()
{
    // Clears the pointer only while it still names this strip, so a newer one that registered
    // earlier stays reachable.
    if (instance_.get() == this)
        instance_ = nullptr;
}

void GameSpeedController::Btn_Go()
{
    if (!endDeployment())
        return;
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
    SpeedStrip::SetGameSpeed(speed);
    if (SpriteSceneDragger* camera = SpriteSceneDragger::instance)
        camera->curTimeScale = speed;
}

void GameSpeedController::showHint(std::string_view text)
{
    if (VersusFightScene* fight = VersusFightScene::Instance())
        fight->Pub_ShowHint(text);
}

} // namespace zorvak
