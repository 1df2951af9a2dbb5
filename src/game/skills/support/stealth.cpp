/*
 * Clears the holder's findable flag at once and leaves a routine on the holder to set it again
 * later. One routine also redraws the sprite's opacity each frame; the other only waits and then
 * calls the caller's restore function. Both test their Ref after waiting, since the unit may be
 * gone by then.
 */
#include "game/skills/support/stealth.h"

#include "engine/routine/routine.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"

#include <algorithm>

namespace zorvak {
namespace {

// `start` is the moment of the call, before the delay, so the stealth lasts `length` in all, not
// delay plus length. With delay 0.2 and length 2.5 the first drawn alpha is about 0.92 of the
// original, and at 1.25 s it is half.
Routine fadeOut(Ref<HeroBase> holder, float delay, float length, float start, float alpha)
{
    co_await wait(delay);
    while (holder && HeroBase::now() - start < length) {
        const float done = std::clamp((HeroBase::now() - start) / length, 0.0f, 1.0f);
        holder->look().setSpriteAlpha(alpha * (1 - done));
        co_await nextFrame();
    }
    if (!holder)
        co_return;
    holder->look().setSpriteAlpha(alpha);
    holder->IsBeFind = true;
}

Routine restoreAfter(Ref<HeroBase> holder, float seconds, void (*restore)(HeroBase&))
{
    co_await wait(seconds);
    if (!holder)
        co_return;
    holder->IsBeFind = true;
    if (restore)
        restore(*holder);
}

} // namespace

void dropEnemyTargetsOn(HeroBase& holder)
{
    if (!holder.teamManager)
        return;
    for (GameObject* enemy : holder.teamManager->getCanFireOppoList(holder.object())) {
        HeroBase* unit = holder.teamManager->GetHeroBase(enemy);
        // Only an aim at this very object is cleared; enemies busy with another unit keep their
        // target.
        if (unit && unit->targetObj.get() == &holder.object())
            unit->targetObj = nullptr;
    }
}

void fadeStealth(HeroBase& holder, float delay, float length)
{
    holder.IsBeFind = false;
    dropEnemyTargetsOn(holder);
    holder.startRoutine(fadeOut(Ref<HeroBase>(holder), delay, length, HeroBase::now(), holder.look().spriteAlpha()));
}

void timedStealth(HeroBase& holder, float seconds, void (*restore)(HeroBase&))
{
    holder.IsBeFind = false;
    holder.startRoutine(restoreAfter(Ref<HeroBase>(holder), seconds, restore));
}

void raiseHpUncapped(HeroBase& holder, int amount)
{
    holder.Hp += amount;
    holder.UpdateHPBar();
}

} // namespace zorvak
