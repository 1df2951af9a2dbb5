/*
 * Holds the shared state of a fight's controls: whether Go was pressed, the current speed and
 * which speed button is locked. A speed button first sets the speed through the virtual
 * `SetGameSpeed`, so a derived strip can react, and then updates the buttons.
 */
#include "game/versus/fight/speed_strip.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/units/common/fight_context.h"

namespace zorvak {

bool SpeedStrip::endDeployment()
{
    if (isGo)
        return false;
    isGo = true;
    Constant::isFightStart = true;
    for (const Ref<GameObject>& shown : {btn_go, panel_P1Info, panel_P2Info})
        if (shown)
            shown->setActive(false);
    return true;
}

void SpeedStrip::SetGameSpeed(float speed)
{
    currentTimeScale = speed;
    world().setTimeScale(speed);
}

void SpeedStrip::pressed(const Ref<Button>& button)
{
    for (const Ref<Button>& each : {btnSpeed100, btnSpeed50, btnSpeed0, btnSpeed150})
        if (each) {
            // All four buttons are set on each press, which frees the one locked before. The
            // chosen mark is dropped as well, so `showInUse` has to come after this.
            each->setInteractable(each.get() != button.get());
            each->shownChosen = false;
        }
}

void SpeedStrip::showInUse(const Ref<Button>& button)
{
    if (button)
        button->shownChosen = true;
}

void SpeedStrip::Btn_Speed_05()
{
    SetGameSpeed(kHalfSpeed);
    pressed(btnSpeed50);
}

void SpeedStrip::Btn_Speed_1()
{
    SetGameSpeed(1);
    pressed(btnSpeed100);
}

void SpeedStrip::Btn_Speed_15()
{
    const GameMan& game = GameMan::Instance();
    // Two finished matches still give the hint and leave speed and buttons as they were; the third
    // unlocks the button.
    if (!game.playData || game.playData->ladderCount < kFastSpeedMatches) {
        showHint(kFastLockedHint);
        return;
    }
    SetGameSpeed(fastSpeed());
    pressed(btnSpeed150);
}

void SpeedStrip::Btn_Speed_Stop()
{
    const float speed = world().timeScale() == 0 ? 1.0f : 0.0f;
    currentTimeScale = speed;
    world().setTimeScale(speed);
    pressed(btnSpeed0);
}

} // namespace zorvak
