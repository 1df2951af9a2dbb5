/*
 * Runs the round clock and shows it on a label. `onStart` must find the label before the Go button
 * or a frame can move the clock. At zero the clock calls `FinishCountdown` through `onFinish`,
 * which tells the round controller first and the outside listener after it.
 */
#include "game/versus/tournament/countdown_singleton.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/core/log/debug_base.h"
#include "game/versus/tournament/scene_map_list_manage.h"

namespace zorvak {

void CountdownSingleton::onCreate()
{
    // A second countdown destroys its own object and leaves the first one registered.
    if (instance_ && instance_ != this) {
        object().destroy();
        return;
    }
    instance_ = this;
    clock.onFinish = [this] { FinishCountdown(); };
}

void CountdownSingleton::onDestroy()
{
    if (instance_ == this)
        instance_ = nullptr;
}

void CountdownSingleton::onStart()
{
    if (!countdownText) {
        DebugBase::Log("请赋值countdownText组件！");
        return;
    }
    ready_ = true;
    // Kept because `show` overwrites the label's colour and needs the scene's own one again for
    // `Tint::Own`.
    originalTextColor_ = countdownText->color;
    show();
}

void CountdownSingleton::show()
{
    if (!countdownText)
        return;
    countdownText->text = clock.text();
    switch (clock.tint()) {
    case RoundCountdown::Tint::Grey:
        countdownText->color = kGrey;
        break;
    case RoundCountdown::Tint::Red:
        countdownText->color = kRed;
        break;
    case RoundCountdown::Tint::Own:
        countdownText->color = originalTextColor_;
        break;
    }
}

void CountdownSingleton::StartByGoButton()
{
    // A second press is ignored while the clock counts as started.
    if (!ready_ || clock.started())
        return;
    clock.start(world().timeScale());
    show();
    if (goButton)
        goButton->setActive(false);
    if (OnCountdownStart)
        OnCountdownStart();
}

// Has no `ready_` check, so it relies on `show` to cope with a missing label.
void CountdownSingleton::ResetCountdown()
{
    clock.reset();
    show();
    if (goButton)
        goButton->setActive(true);
}

void CountdownSingleton::onFrame()
{
    if (!ready_ || !clock.started())
        return;
    clock.frame(world().time().deltaTime, world().timeScale());
    show();
}

void CountdownSingleton::FinishCountdown()
{
    DebugBase::Log("倒计时结束！时间到0秒");
    if (Scene_MapListManage* round = Scene_MapListManage::Instance())
        round->Pub_TimeOver();
    if (OnCountdownFinish)
        OnCountdownFinish();
}

} // namespace zorvak
