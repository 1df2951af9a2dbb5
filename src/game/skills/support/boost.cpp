/*
 * Applies a temporary attack boost to one unit and takes it back when the time is up. remember
 * must run before activate, because it alone stores the size that deactivate restores. activate
 * saves colour and animation speed itself, and tick calls deactivate once the timer reaches the
 * length.
 */
#include "game/skills/support/boost.h"

#include "game/units/hero/hero_base.h"

namespace zorvak {
namespace {

constexpr Color kRedTint{1.5f, 0.5f, 0.5f, 1};

} // namespace

void AttackBoost::remember(HeroBase& holder)
{
    holder_ = holder;
    srcLocalScale_ = holder.object().transform().localScale();
}

void AttackBoost::activate(HeroBase& holder, float speedFactor, float growFactor)
{
    timer_ = 0;
    // Leaving here on a recast keeps the saved look from being overwritten by the boosted one and
    // the factors from stacking.
    if (active_)
        return;
    holder_ = holder;
    active_ = true;
    speedFactor_ = speedFactor;
    // The unit's own look as it is now, whatever tints it (its side, a drag warning): what the boost gives back.
    originalColor_ = holder.look().currentColor();
    originalAnimationSpeed_ = holder.look().currentAnimatorSpeed();
    // A factor of 1.6 cuts an attackCD of 2 to 1.25. The factor must not be zero.
    holder.attackCD = holder.attackCD / speedFactor;
    holder.object().transform().setLocalScale(holder.object().transform().localScale() * growFactor);
    holder.look().setColor(kRedTint);
    holder.look().setAnimatorSpeed(speedFactor * originalAnimationSpeed_);
}

bool AttackBoost::tick(float seconds, float length)
{
    if (!active_)
        return false;
    timer_ += seconds;
    if (timer_ < length)
        return false;
    deactivate();
    return true;
}

void AttackBoost::deactivate()
{
    if (!active_)
        return;
    active_ = false;
    timer_ = 0;
    HeroBase* holder = holder_.get();
    // The unit may be gone before the boost ends; the state is already cleared, so only the
    // restoring is skipped.
    if (!holder)
        return;
    // Multiplying back, rather than restoring a saved number, keeps changes others made to
    // attackCD meanwhile.
    holder->attackCD = holder->attackCD * speedFactor_;
    holder->object().transform().setLocalScale(srcLocalScale_);
    holder->look().setColor(originalColor_);
    holder->look().setAnimatorSpeed(originalAnimationSpeed_);
}

} // namespace zorvak
