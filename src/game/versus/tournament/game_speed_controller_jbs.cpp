#include "game/versus/tournament/game_speed_controller_jbs.h"

#include "game/core/state/game_man.h"
#include "game/units/view/sprite_scene_dragger.h"
#include "game/versus/ladder/fight_manage.h"
#include "game/versus/tournament/countdown_singleton.h"
#include "game/versus/tournament/scene_map_list_manage.h"

namespace zorvak {

void GameSpeedController_JBS::Btn_Go()
{
    if (!endDeployment())
        return;
    if (CountdownSingleton* countdown = CountdownSingleton::Instance())
        countdown->StartByGoButton();
    const PlayType type = GameMan::Instance().playType;
    if (type == PlayType::锦标赛模式) {
        if (Scene_MapListManage* round = Scene_MapListManage::Instance())
            round->Pub_Go();
        // The round runs at the speed of 1 without a press on its button, which stays pressable: it still shows
        // which speed is in use.
        showInUse(btnSpeed100);
        return;
    }
    goTwoMapLadder(type);
}

void GameSpeedController_JBS::goTwoMapLadder(PlayType type)
{
    FightManage* fight = FightManage::Instance();
    // Only the two-map scene on show holds this strip; an older controller left behind is no fight to start.
    if (!fight || !fight->object().activeInHierarchy())
        return;
    // The field opens here: without it the units stand and nobody fights.
    fight->teamManager().isCanFight = true;
    if (type == PlayType::对战模式) {
        fight->Pub_ShowOppo();
        fight->Pub_ShowNoobTip();
        SetGameSpeed(1);
        pressed(btnSpeed100);
    }
    fight->recordRound();
}

void GameSpeedController_JBS::SetGameSpeed(float speed)
{
    SpeedStrip::SetGameSpeed(speed);
    if (GameMan::Instance().playType == PlayType::对战模式)
        if (SpriteSceneDragger* camera = SpriteSceneDragger::instance)
            camera->curTimeScale = speed;
}

void GameSpeedController_JBS::showHint(std::string_view text)
{
    if (Scene_MapListManage* round = Scene_MapListManage::Instance())
        round->Pub_ShowHint(text);
}

} // namespace zorvak
