/*
 * Steers one bat at its enemy, frame by frame, until it is within `maxRange`, then strikes and
 * destroys the bat. Setup must come before the first frame, since a bat with no target or no
 * holder destroys itself. The bite uses the damage, silence and type copied in Setup and does not
 * read the skill again.
 */
#include "game/skills/teleport/so_rh_bian_fu_qun.h"

#include "engine/view/sprite_renderer.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/teleport/skill_rh_chuan_s_bian_f.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <glm/geometric.hpp>

namespace zorvak {

void SORH_BianFuQun::Setup(Skill_RH_ChuanS_BianF& manage, Ref<GameObject> holder, Ref<GameObject> target)
{
    logInfo("BigFireObj - Setup");
    skillManage = manage;
    obj = std::move(holder);
    tare = std::move(target);
    damage_ = manage.蝙蝠伤害量;
    silence_ = manage.禁言时间;
    type_ = manage.skillDemageType;
    if (obj) {
        logInfo("obj{}", obj->name());
        start_position = obj->transform().position();
    }
}

void SORH_BianFuQun::face()
{
    if (tare)
        mirrorTowards(object(), tare->transform().position());
}

void SORH_BianFuQun::onStart()
{
    face();
}

void SORH_BianFuQun::onFrame()
{
    // The holder is needed as well as the enemy: it is passed on as the attacker, and the victim's
    // unit is looked up through it.
    if (!tare || !obj) {
        object().destroy();
        return;
    }
    // Turned every frame, because the enemy may cross to the other side during the flight.
    face();
    const glm::vec3 here = object().transform().position();
    const glm::vec3 there = tare->transform().position();
    if (Common::比较距离(here, there, maxRange)) {
        HeroBase* holder = HeroBase::carriedUnit(obj.get());
        HeroBase* victim = holder ? holder->unitOf(tare.get()) : nullptr;
        // If either unit cannot be found, the bat still ends here, without a bite.
        if (victim) {
            victim->BeAttack(obj, damage_, type_, DemageShow朝向::反向攻击者, false);
            victim->AddBuff(BuffBase::Create_NoSkill(obj, silence_));
        }
        object().destroy();
        return;
    }
    object().transform().translate(headingTowards(here, there) * HeroBase::frameTime() * speed);
}

} // namespace zorvak
