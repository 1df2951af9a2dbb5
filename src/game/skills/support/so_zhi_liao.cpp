/*
 * Lifts its object and lowers the sprite's opacity each frame until the lifetime is over, then
 * destroys it; what Setup stores is not read by that step, so the sign does not follow a moving
 * unit.
 */
#include "game/skills/support/so_zhi_liao.h"

#include "engine/view/sprite_renderer.h"
#include "game/units/hero/hero_base.h"
#include "game/units/skill/skill_base.h"

namespace zorvak {
namespace {

// At 1 unit a second for 2.5 s the sign climbs about 2.5 units.
constexpr float kRiseSpeed = 1;
constexpr float kLifetime = 2.5f;

} // namespace

void SO_ZhiLiao::Setup(SkillBase* skill, Ref<GameObject> caster, Ref<GameObject> target)
{
    if (skill) {
        skillManage = skill;
        teamManager = skill->teamManager;
    }
    obj = std::move(caster);
    tareObj = std::move(target);
    if (tareObj)
        tare_position = tareObj->transform().position();
    if (obj)
        start_position = obj->transform().position();
}

void SO_ZhiLiao::onFrame()
{
    const float dt = HeroBase::frameTime();
    object().transform().translate({0, kRiseSpeed * dt, 0});
    alpha -= dt;
    // A sign without a sprite still rises and expires.
    if (auto* sprite = object().get<SpriteRenderer>())
        sprite->color = {1, 1, 1, alpha};
    timer += dt;
    if (timer >= kLifetime)
        End();
}

void SO_ZhiLiao::End()
{
    object().destroy();
}

} // namespace zorvak
