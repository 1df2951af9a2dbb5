/*
 * Drives the hero's skeleton on a single body track and remembers the current animation in
 * currentAnim. The Skel_ methods test that label first, so a looping animation asked for on every
 * frame is not restarted, and the label of the death animation blocks idle, spell, float, stun and
 * dash. An attack follows a longer path: it hooks the end of its animation, and OnAttackComplete
 * then goes back to idle, which frees the label for the next attack.
 */
#include "game/units/hero/hero_base.h"
#include "platform/log.h"
#include "platform/random.h"

namespace zorvak {
namespace {

constexpr int kBodyTrack = 0;
constexpr float kStartShowStand = 0.7f;
/// The death state: after it only the entrance, run, counter and attack animations can still be played.
constexpr std::string_view kDead = "deal";

} // namespace

void HeroBase::playSkeleton(std::string_view name, bool loop, const char* shortName)
{
    look().play(kBodyTrack, name, loop);
    currentAnim = shortName;
}

void HeroBase::Skel_PlayIdle()
{
    if (currentAnim == "idle" || currentAnim == kDead)
        return;
    playSkeleton(skelAnimName_Idle, true, "idle");
}

void HeroBase::Skel_PlaySpell()
{
    if (currentAnim == "spell" || currentAnim == kDead || skelAnimName_Spell.empty())
        return;
    playSkeleton(skelAnimName_Spell, false, "spell");
}

void HeroBase::Skel_PlayFloat()
{
    if (currentAnim == "float" || currentAnim == kDead || skelAnimName_Float.empty())
        return;
    playSkeleton(skelAnimName_Float, true, "float");
}

void HeroBase::Skel_PlayStun()
{
    if (currentAnim == "stun" || currentAnim == kDead || skelAnimName_Stun.empty())
        return;
    playSkeleton(skelAnimName_Stun, true, "stun");
}

void HeroBase::Skel_PlayDash()
{
    if (currentAnim == "dash" || currentAnim == kDead || skelAnimName_Dash.empty())
        return;
    logInfo("true  PlayDash  ");
    playSkeleton(skelAnimName_Dash, true, "dash");
}

void HeroBase::Skel_PlayStartShow()
{
    if (currentAnim == "startShow" || skelAnimName_StartShow.empty())
        return;
    logInfo(" skelAnimName_StartShow  {}", skelAnimName_StartShow);
    StandIng(kStartShowStand);
    playSkeleton(skelAnimName_StartShow, false, "startShow");
}

void HeroBase::Skel_PlayRun()
{
    if (currentAnim == "run")
        return;
    playSkeleton(skelAnimName_Run, true, "run");
}

void HeroBase::Skel_PlayDead()
{
    if (currentAnim == kDead)
        return;
    // The label must stay equal to kDead, since the guards in the other methods compare with that
    // constant.
    playSkeleton(skelAnimName_Dead, false, "deal");
}

void HeroBase::Skel_Play反击()
{
    // There is no same-state test here, so a second counter while one is showing is played again.
    playSkeleton(skelAnimName_反击, false, "counter");
}

void HeroBase::Skel_PlayAttack()
{
    if (currentAnim == "attack" || !hasSkeleton() || skelAnimNameList_ATK.empty())
        return;
    const std::string& name = rng().pick(skelAnimNameList_ATK);
    logInfo("atkName: {}", name);
    // The callback can outlive the hero, so it holds a Ref that tests false once the hero is gone.
    Ref<HeroBase> self(this);
    look().play(kBodyTrack, name, false, [self] {
        if (self)
            self->OnAttackComplete();
    });
    currentAnim = "attack";
}

void HeroBase::OnAttackComplete()
{
    // If the hero died during the swing, currentAnim already holds kDead and Skel_PlayIdle
    // returns, so the death animation stays.
    Skel_PlayIdle();
}

} // namespace zorvak
