/*
 * Throws a unit into the air, wobbles it at the top, drops it and deals the blow on landing.
 * `StartBlowEffect` stores the target and skill and starts `MoveSequence`, which runs over many
 * frames and checks `holds` after each wait, since the unit may vanish in between. `thrown_` marks
 * a unit whose state is still to be put back: `land` does that after a full fall, `onDestroy`
 * after a throw that was cut short.
 */
#include "game/units/view/manual_blow_effect.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvak {
namespace {

float frameTime()
{
    return world().time().deltaTime;
}

/// A value that swings between two ends, turning round when it reaches one.
struct Swing {
    float value = 0;
    float low = 0;
    float high = 0;
    bool rising = true;

    // A step past an end is cut to that end, so the value never leaves its range however long the
    // frame was.
    void step(float amount)
    {
        value += rising ? amount : -amount;
        if (value >= high) {
            value = high;
            rising = false;
        } else if (value <= low) {
            value = low;
            rising = true;
        }
    }
};

} // namespace

void ManualBlowEffect::StartBlowEffect(GameObject& target, const BlowSkill& skill)
{
    target_ = Ref<GameObject>(target);
    HeroBase* unit = target.get<HeroBase>();
    heroBase_ = Ref<HeroBase>(unit);
    teamManager_ = unit ? unit->teamManager : nullptr;
    skill_ = skill;
    startRoutine(MoveSequence());
}

// Must be asked before the target or unit is used after a wait. On false it has already destroyed
// the effect, so the caller only has to leave.
bool ManualBlowEffect::holds()
{
    if (target_ && heroBase_ && !target_->isDestroyPending())
        return true;
    object().destroy();
    return false;
}

// Uses the target and unit unchecked, so `holds` must have passed in the same frame. A tilt of 60
// degrees halves the height, as its cosine is 0.5.
void ManualBlowEffect::place(glm::vec3 position, glm::vec3 scale, float tiltDegrees, float turnDegrees)
{
    // The figure is flat: a tilt about the x axis shows as a shorter figure.
    const float tilt = std::cos(tiltDegrees * std::numbers::pi_v<float> / 180.0f);
    Transform& placement = target_->transform();
    placement.setLocalScale({scale.x, scale.y * tilt, scale.z});
    placement.setRotation(turnDegrees);
    heroBase_->setPosition(position);
}

Routine ManualBlowEffect::MoveSequence()
{
    if (!holds())
        co_return;
    startPosition_ = target_->transform().position();
    startScale_ = target_->transform().localScale();
    startRotation_ = target_->transform().rotation();
    // Set only after the start values are stored, because `onDestroy` restores from them.
    thrown_ = true;
    const glm::vec3 ground{startPosition_.x, startPosition_.y, 0};
    const glm::vec3 top = ground + glm::vec3(0, jumpHeight, 0);

    // Rise: height and size grow evenly with time. With a scale factor of 1.5, half way up the
    // figure is 1.25 times its size.
    for (float e = 0; e < blowDuration; e += frameTime()) {
        const float t = std::clamp(e / blowDuration, 0.0f, 1.0f);
        place(ground + glm::vec3(0, t * jumpHeight, 0), startScale_ * (1 + t * (scaleFactor - 1)), 0, 0);
        co_await nextFrame();
        if (!holds())
            co_return;
    }

    // Turn swings to both sides, while tilt starts at its upper end and so must first fall.
    Swing turn{.low = -kMaxWobble, .high = kMaxWobble, .rising = true};
    Swing tilt{.low = -kMaxWobble, .high = 0, .rising = false};
    Swing sway{.low = -xMovementRange, .high = xMovementRange, .rising = true};
    for (float h = 0; h < holdTimeAtTop; h += frameTime()) {
        const float step = spinSpeed * frameTime();
        turn.step(step);
        tilt.step(step);
        // Sway is in world units and the others in degrees, so it takes a hundredth of their step.
        sway.step(step / 100);
        place(top + glm::vec3(sway.value, 0, 0), startScale_ * scaleFactor, tilt.value, turn.value);
        co_await nextFrame();
        if (!holds())
            co_return;
    }

    // The start size returns for good once the unit is within a third of the jump height above its
    // start.
    const float restoreHeight = startPosition_.y + jumpHeight / 3;
    bool restored = false;
    for (float e = 0; e < fallDuration; e += frameTime()) {
        const float u = e / fallDuration;
        const float current = target_->transform().position().y;
        // Each frame closes a share of the distance still left, not of the whole fall: at height 3
        // over a start of 0, a share of 0.5 gives 1.5. The drop therefore speeds up as the share
        // grows.
        const float y = current + std::clamp(u, 0.0f, 1.0f) * (startPosition_.y - current);
        glm::vec3 scale = target_->transform().localScale();
        if (!restored && y <= restoreHeight) {
            scale = startScale_;
            restored = true;
        } else if (!restored) {
            // Tripling the share brings the size back within the first third of the fall time:
            // with a factor of 1.5 and a share of 1/6, the size is 1.25.
            scale = startScale_ * (scaleFactor + std::clamp(3 * u, 0.0f, 1.0f) * (1 - scaleFactor));
        }
        place({startPosition_.x, y, 0}, scale, 0, 0);
        co_await nextFrame();
        if (!holds())
            co_return;
    }
    land();
    object().destroy();
}

void ManualBlowEffect::onDestroy()
{
    HeroBase* unit = heroBase_.get();
    if (!thrown_ || !unit || !target_)
        return;
    // After a normal landing the flag is already off, so nothing is restored twice.
    thrown_ = false;
    target_->transform().setRotation(startRotation_);
    target_->transform().setLocalScale(startScale_);
    unit->setPosition({startPosition_.x, startPosition_.y, 0});
    unit->isSpellChannel = false;
    unit->IsBeFind = true;
    unit->is无敌 = false;
}

void ManualBlowEffect::land()
{
    thrown_ = false;
    HeroBase& unit = *heroBase_;
    target_->transform().setRotation(startRotation_);
    unit.isSpellChannel = false;
    unit.IsBeFind = true;
    unit.is无敌 = false;
    const Ref<GameObject> caster = skill_.caster;
    // The flags are cleared first, so the blow meets a unit that is no longer `is无敌`.
    unit.BeAttack(caster, skill_.伤害量, skill_.skillDemageType, DemageShow朝向::反向攻击者, false);
    // The unit is checked again because the blow may have removed it. At level 1 the skill deals
    // damage only; from level 2 it also stuns.
    if (skill_.skillLv <= 1 || !heroBase_)
        return;
    unit.AddBuff(BuffBase::Create_Stun(caster, skill_.晕眩时间));
    if (!teamManager_)
        return;
    // With the caster gone, its opponents are the thrown unit's own side.
    std::vector<GameObject*> near;
    if (caster)
        near = teamManager_->getCanFireOppoList(*caster);
    else if (auto own = teamManager_->getLiveMyTeamtList(target_.get()))
        near = *own;
    for (GameObject* other : near) {
        HeroBase* neighbour = teamManager_->GetHeroBase(other);
        if (other == target_.get() || !neighbour || neighbour->is无敌)
            continue;
        if (Common::比较距离(other, target_.get(), kStunSpread))
            neighbour->AddBuff(BuffBase::Create_Stun(caster, skill_.晕眩时间));
    }
}

} // namespace zorvak
