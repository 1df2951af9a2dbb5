#include "app/drive/stuck_watch.h"

#include "engine/scene/fault.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_dump.h"
#include "game/units/hero/hero_base.h"

namespace zorvak {
namespace {

/// Taking the screen's dump costs a layout of every widget, so the watch looks twice a second, not every frame.
constexpr double kLookEverySeconds = 0.5;

bool somethingToPress()
{
    for (const UiControl& control : takeUiDump().controls)
        if (!control.covered)
            return true;
    return false;
}

bool fightRunning()
{
    if (world().timeScale() <= 0)
        return false;
    for (const HeroBase* unit : world().findAll<HeroBase>())
        if (unit->isLive && unit->object().activeInHierarchy())
            return true;
    return false;
}

} // namespace

bool StuckWatch::hasWayOut() const
{
    return fightRunning() || somethingToPress();
}

void StuckWatch::afterFrame(double realTime)
{
    if (realTime < lastWayOut_) {
        // A restart of the game starts its clock again.
        lastWayOut_ = realTime;
        nextLook_ = realTime;
    }
    if (realTime < nextLook_)
        return;
    nextLook_ = realTime + kLookEverySeconds;
    const std::string& scene = world().scene().name();
    if (scene != scene_ || hasWayOut()) {
        scene_ = scene;
        lastWayOut_ = realTime;
        reported_ = false;
        return;
    }
    if (!reported_ && realTime - lastWayOut_ >= kStretchSeconds) {
        reported_ = true;
        reportFault("no way out: the scene \"{}\" has shown nothing to press and no fight for {} s", scene,
                    static_cast<int>(realTime - lastWayOut_));
    }
}

} // namespace zorvak
