/*
 * Watches for an enemy, burns one fuse and strikes the area. onFrame lights the fuse, the routine
 * it starts does the tint and the wait, and FireOn deals the damage and destroys the object.
 * `fuseLit_` keeps the mine to one routine and `fired_` to one blast, also when FireOn is called
 * directly. Until Setup has given it a registry and a holder, the mine stays idle.
 */
#include "game/skills/trap/armed_mine.h"

#include "engine/view/sprite_renderer.h"
#include "game/skills/common/area_tick.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_effects.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <algorithm>

namespace zorvak {
namespace {

constexpr float kBlastEffectSeconds = 2;
constexpr float kKnockSeconds = 1;
constexpr int kTintEveryFrames = 20;
constexpr float kTintSeconds = 1;
constexpr Color kFuseRed{1, 0, 0, 1};

Color mix(Color from, Color to, float t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace

void ArmedMine::Setup(MineCharge charge)
{
    charge_ = std::move(charge);
}

void ArmedMine::onFrame()
{
    if (fuseLit_ || fired_ || !charge_.teamManager || !charge_.holder)
        return;
    const auto near = unitsInArea(*charge_.teamManager, *charge_.holder, object().transform().position(), kTriggerReach,
                                  AreaReach::PlanarStrict, AreaWho::CanFire);
    if (near.empty())
        return;
    // Later fuses of the same mine would only end after the first; one is enough.
    fuseLit_ = true;
    startRoutine(ChangeColorAndFire());
}

Routine ArmedMine::ChangeColorAndFire()
{
    SpriteRenderer* sprite = object().get<SpriteRenderer>();
    if (sprite) {
        const Color start = sprite->color;
        float elapsed = 0;
        int frames = 0;
        while (true) {
            // Repainted only on every 20th frame: at 0.02 s a frame that is at 0, 0.4 and 0.8 s,
            // with those shares of red mixed in. The elapsed seconds serve directly as the share
            // because kTintSeconds is 1.
            if (frames % kTintEveryFrames == 0)
                sprite->color = mix(start, kFuseRed, std::clamp(elapsed, 0.0f, kTintSeconds));
            ++frames;
            elapsed += HeroBase::frameTime();
            co_await nextFrame();
            if (elapsed >= kTintSeconds)
                break;
        }
    }
    // A mine without a sprite comes here at once and still waits out its own delay.
    if (afterTint_ > 0)
        co_await wait(afterTint_);
    FireOn();
}

void ArmedMine::FireOn()
{
    if (fired_)
        return;
    fired_ = true;
    const glm::vec3 at = object().transform().position();
    spawnEffectFor(charge_.blastEffect, at, kBlastEffectSeconds);
    // If the holder is gone by now, the mine shows its blast, strikes no one and is destroyed all
    // the same.
    if (charge_.teamManager && charge_.holder) {
        const auto victims = unitsInArea(*charge_.teamManager, *charge_.holder, at, kBlastReach,
                                         AreaReach::PlanarStrict, AreaWho::CanFire);
        strikeEach(victims, [&](HeroBase& unit, GameObject&) {
            unit.BeAttack(charge_.holder, Ref<GameObject>(object()), charge_.damage, charge_.damageType,
                          DemageShow朝向::反向攻击者, false);
            throwAway(unit, at, kKnockSeconds, charge_.knockSpeed);
        });
    }
    DestroyMe();
}

void ArmedMine::DestroyMe()
{
    object().destroy();
}

// Hides the base Setup rather than overriding it: a call through an ArmedMine reference would skip
// the log line but still arm the mine.
void SO_ShouPaoDiLei::Setup(MineCharge charge)
{
    logInfo("Setup  SO_ShouPaoDiLei ");
    ArmedMine::Setup(std::move(charge));
}

void SO_ShouPaoDiLei::onFrame()
{
    if (!charge().teamManager)
        logInfo("teamManager null");
    if (!charge().holder)
        logInfo("obj null");
    // A mine that logged above goes no further, because the base step stops on the same two
    // conditions.
    ArmedMine::onFrame();
}

} // namespace zorvak
