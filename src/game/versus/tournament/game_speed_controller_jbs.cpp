#include "game/versus/tournament/game_speed_controller_jbs.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/units/common/fight_context.h"
#include "game/versus/ladder/fight_manage.h"
#include "game/versus/tournament/countdown_singleton.h"
#include "game/versus/tournament/scene_map_list_manage.h"

namespace zorvak {

void GameSpeedController_JBS::Btn_Go()
{
    if (isGo)
        return;
    isGo = true;
    if (CountdownSingleton* countdown = CountdownSingleton::Instance())
        countdown->StartByGoButton();
    Constant::isFightStart = true;
    fightContext().isFightStart = true;
    for (const Ref<GameObject>& shown : {btn_go, panel_P1Info, panel_P2Info})
        if (shown)
            shown->setActive(false);
    const PlayType type = GameMan::Instance().playType;
    if (type == PlayType::锦标赛模式) {
        if (Scene_MapListManage* round = Scene_MapListManage::Instance())
            round->Pub_Go();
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
    currentTimeScale = speed;
    world().setTimeScale(speed);
}

void GameSpeedController_JBS::pressed(const Ref<Button>& button)
{
    for (const Ref<Button>& each : {btnSpeed100, btnSpeed50, btnSpeed0, btnSpeed150})
        if (each)
            each->setInteractable(each.get() != button.get());
}

void GameSpeedController_JBS::Btn_Speed_05()
{
    SetGameSpeed(kHalfSpeed);
    pressed(btnSpeed50);
}

void GameSpeedController_JBS::Btn_Speed_1()
{
    SetGameSpeed(1);
    pressed(btnSpeed100);
}

void GameSpeedController_JBS::Btn_Speed_15()
{
    const GameMan& game = GameMan::Instance();
    if (!game.playData || game.playData->ladderCount < kFastSpeedMatches) {
        if (Scene_MapListManage* round = Scene_MapListManage::Instance())
            round->Pub_ShowHint(kFastLockedHint);
        return;
    }
    SetGameSpeed(kFastSpeed);
    pressed(btnSpeed150);
}

void GameSpeedController_JBS::Btn_Speed_Stop()
{
    const float speed = world().timeScale() == 0 ? 1.0f : 0.0f;
    currentTimeScale = speed;
    world().setTimeScale(speed);
    pressed(btnSpeed0);
}

} // namespace zorvak
