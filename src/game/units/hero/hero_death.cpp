/*
 * Takes a unit from its last hit to a vanished body and back. Deal marks it dead and frees its
 * ground, DealAfter fades the body by one frame's share per call until isDealShow is set, and
 * Revive restores health, looks and collider.
 */
#include "engine/path/pathfinder.h"
#include "game/units/common/box_collider.h"
#include "game/units/common/fight_context.h"
#include "game/units/hero/hero_base.h"

#include <algorithm>

namespace zorvak {
namespace {

constexpr float kDeadAnimatorSpeed = 0.6f;
/// A fading skeleton counts as gone at this alpha.
constexpr float kSkeletonGoneAlpha = 0.2f;
constexpr std::string_view kP1 = "P1";

} // namespace

void HeroBase::Deal(const Ref<GameObject>& attacker)
{
    look().showHpBar(false);
    if (isSkel) {
        Skel_PlayDead();
    } else {
        look().setState(unit_state::kDead);
        look().setAnimatorSpeed(kDeadAnimatorSpeed);
    }
    HeroBase* killer = carriedUnit(attacker.get());
    // Must run while isLive still tells the first death from later hits on the same body, or a
    // kill would be counted twice; summoned units do not count.
    if (killer && heroType != HeroType::召唤物 && isLive)
        killer->TotalKillCount += 1;
    isLive = false;
    BoxCollider* collider = collider_.get();
    if (!collider)
        return;
    // Read before the collider is switched off; the rescan has to come after, so the ground is
    // scanned without it.
    const bool blockedPaths = collider->isObstacle();
    collider->setEnabled(false);
    // A body that the walking grids kept off frees its ground when it falls.
    if (Pathfinder* paths = fightContext().pathfinder; paths && blockedPaths)
        paths->rescan(collider->bounds());
}

void HeroBase::DealAfter()
{
    if (isDealShow || heroType == HeroType::建筑 || (obj && obj->tag() == kP1))
        return;
    // At fadeSpeed 0.5 and a frame of 0.02 seconds each call takes 0.01 off the alpha.
    const float fade = fadeSpeed * frameTime();
    if (isSkel) {
        look().showShadow(false);
        if (!hasSkeleton())
            return;
        const float alpha = std::max(look().skeletonAlpha() - fade, 0.0f);
        look().setSkeletonAlpha(alpha);
        if (alpha <= kSkeletonGoneAlpha) {
            isDealShow = true;
            look().showSkeleton(false);
        }
        return;
    }
    const float alpha = look().spriteAlpha() - fade;
    look().setSpriteAlpha(alpha);
    if (alpha <= 0)
        isDealShow = true;
}

void HeroBase::Revive(int hp)
{
    // A raised body may have faded out or lost its collider: bring all of it back.
    isLive = true;
    // A request of 0 gives 1 Hp and one above HpMax gives HpMax; the inner max keeps the upper
    // bound from falling below 1, which std::clamp requires.
    Hp = std::clamp(hp, 1, std::max(HpMax, 1));
    isDealShow = false;
    look().setSpriteAlpha(1);
    look().setAnimatorSpeed(1);
    look().setSkeletonAlpha(1);
    look().showSkeleton(true);
    look().showShadow(true);
    if (BoxCollider* collider = collider_.get())
        collider->setEnabled(true);
    currentAnim.clear();
    if (isSkel)
        Skel_PlayIdle();
    else
        look().setState(unit_state::kIdle);
    UpdateHPBar();
}

} // namespace zorvak
