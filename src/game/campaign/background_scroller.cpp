/*
 * Moves two background pieces by the same step each frame and, when looping, sets the one that has
 * run out behind the other. A timed run adds a routine that stops the scrolling and calls
 * InitRougou; starting or stopping by hand before then cancels that routine, and the pick phase
 * with it.
 */
#include "game/campaign/background_scroller.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"
#include "game/campaign/camp_fight_manage.h"
#include "platform/log.h"

namespace zorvak {

void BackgroundScroller::onCreate()
{
    instance_ = this;
}

void BackgroundScroller::onDestroy()
{
    // Another scroller may have taken the slot since, and its entry must stay.
    if (instance_.get() == this)
        instance_ = nullptr;
}

void BackgroundScroller::onStart()
{
    const SpriteRenderer* sprite = bg1 ? bg1->get<SpriteRenderer>() : nullptr;
    if (!sprite) {
        logError("请正确赋值背景1的引用！");
        return;
    }
    // The sprite's width is in its parent's units, so the parent's scale brings it to world units:
    // 20 under a scale of 0.5 is 10.
    bgWidth = sprite->size.x;
    if (const GameObject* parent = bg1->parent())
        bgWidth *= parent->transform().lossyScale().x;
}

void BackgroundScroller::onFrame()
{
    if (!isScrolling || !bg1 || !bg2)
        return;
    const glm::vec3 step{-scrollSpeed * world().time().deltaTime, 0, 0};
    bg1->transform().translate(step);
    bg2->transform().translate(step);
    if (!enableInfiniteLoop)
        return;
    // Whichever piece has slid a whole width off goes on behind the other.
    const auto leapfrog = [this](GameObject& piece, const GameObject& other) {
        glm::vec3 at = piece.transform().position();
        if (at.x > -bgWidth)
            return;
        // Placed from the other piece rather than from a fixed point, so the overshoot leaves no
        // gap: with width 20 and the pieces at -20.3 and -0.3, the first goes to 19.7.
        at.x = other.transform().position().x + bgWidth;
        piece.transform().setPosition(at);
    };
    leapfrog(*bg1, *bg2);
    leapfrog(*bg2, *bg1);
}

void BackgroundScroller::cancelTimedStop()
{
    if (timedStopPending_)
        stopAllRoutines();
    timedStopPending_ = false;
}

void BackgroundScroller::StartScrolling()
{
    cancelTimedStop();
    isScrolling = true;
}

void BackgroundScroller::StopScrolling()
{
    isScrolling = false;
    cancelTimedStop();
}

void BackgroundScroller::StartScrolling(float duration)
{
    if (mainCamera) {
        glm::vec3 at = mainCamera->transform().position();
        at.x = kMarchCameraX;
        mainCamera->transform().setPosition(at);
    }
    // This cancels an earlier timed run, so it must come before the flag and the new routine are
    // set, or it would stop the new one.
    StartScrolling();
    timedStopPending_ = true;
    startRoutine(stopAfter(duration));
}

Routine BackgroundScroller::stopAfter(float duration)
{
    co_await wait(duration);
    // The stop ends this very routine: it must not cancel itself.
    timedStopPending_ = false;
    StopScrolling();
    if (CampFightManage* fight = CampFightManage::instance())
        fight->InitRougou();
}

} // namespace zorvak
