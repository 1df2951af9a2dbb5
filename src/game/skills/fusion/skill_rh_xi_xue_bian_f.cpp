/*
 * Sends one bat at each enemy in reach, and each bat carries part of the damage it dealt back to
 * the holder as hit points. useSkill creates the bats and calls Setup at once, which copies the
 * damage, steal rate and damage type, so a flying bat no longer reads the skill. From then on
 * onFrame runs both legs of the trip with the same code, the flag 飞去 telling them apart. The skill
 * also gives the holder lasting life steal through PassiveInit.
 */
#include "game/skills/fusion/skill_rh_xi_xue_bian_f.h"

#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/fusion/counter_fusions.h"
#include "game/skills/support/stealth.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <glm/geometric.hpp>

namespace zorvak {
namespace {

constexpr int kStealBasePer = 30;
constexpr int kFaceEvery = 6;
constexpr Color kBatTint{253 / 255.0f, 117 / 255.0f, 99 / 255.0f, 210 / 255.0f};

} // namespace

void Skill_RH_XiXue_BianF::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

void Skill_RH_XiXue_BianF::InitSkillLV()
{
    rang = 15;
    cdMax = 10;
    cdCur = 5;
    RondomCurCD();
}

std::string Skill_RH_XiXue_BianF::InfoLV1()
{
    return InfoAutoColor("释放吸血蝙蝠群(240魔法伤害) , 蝙蝠吸血后将返回恢复自身生命(可突破上限) \r\n技能吸血:30%, "
                         "冷却:10秒");
}

std::string Skill_RH_XiXue_BianF::InfoLV2()
{
    return "融合技能: 无法升级";
}

std::string Skill_RH_XiXue_BianF::InfoLV3()
{
    return fusionLockedInfo();
}

void Skill_RH_XiXue_BianF::PassiveInit()
{
    SkillLog("!! PassiveInit !!");
    InitHeroArrt();
}

void Skill_RH_XiXue_BianF::InitHeroArrt()
{
    SkillLog("InitHeroArrt");
    if (!heroBase)
        return;
    heroBase->hasSuckBloodMoreMax = true;
    // Added, not set, so PassiveInit must run once per holder: a second run would make the bonus
    // 60.
    heroBase->SuckBlood_baseDamage += kStealBasePer;
}

bool Skill_RH_XiXue_BianF::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    // The cast target matters only to TryUseSkill. The bats go by their own distance, 蝙蝠施法距离, and
    // an enemy beyond it, or a bat that cannot be created, is skipped without stopping the rest.
    for (GameObject* enemy : teamManager->getCanFireOppoList(heroBase->object())) {
        if (!Common::比较距离(enemy, &heroBase->object(), 蝙蝠施法距离))
            continue;
        Ref<GameObject> bat = world().instantiate(子弹_蝙蝠, heroBase->position());
        if (!bat)
            continue;
        if (auto* sprite = bat->get<SpriteRenderer>())
            sprite->color = kBatTint;
        bat->add<SORH_XiXue_BianF>().Setup(*this, obj, *enemy);
    }
    SkillLog("技能释放完毕");
    return true;
}

void SORH_XiXue_BianF::Setup(Skill_RH_XiXue_BianF& manage, Ref<GameObject> holder, Ref<GameObject> target)
{
    logInfo("BigFireObj - Setup");
    obj = std::move(holder);
    tare = std::move(target);
    damage_ = manage.蝙蝠伤害量;
    stealPer_ = manage.蝙蝠技能吸血率;
    type_ = manage.skillDemageType;
}

void SORH_XiXue_BianF::face()
{
    if (tare)
        mirrorTowards(object(), tare->transform().position());
}

void SORH_XiXue_BianF::onStart()
{
    face();
}

// Needs a live tare, which onFrame checks just before. The sprite is turned on every sixth call,
// starting with the first, while the heading is worked out anew each time, so the bat follows a
// moving target. Scaling by frame time keeps its pace independent of the frame rate.
void SORH_XiXue_BianF::Move()
{
    if (index % kFaceEvery == 0)
        face();
    const glm::vec3 way = headingTowards(object().transform().position(), tare->transform().position());
    object().transform().translate(way * HeroBase::frameTime() * speed);
    ++index;
}

void SORH_XiXue_BianF::onFrame()
{
    HeroBase* holder = HeroBase::carriedUnit(obj.get());
    // Also covers the way back, when tare is the holder. A bat whose enemy vanishes before the
    // bite is destroyed and heals nothing.
    if (!tare || !holder) {
        object().destroy();
        return;
    }
    Move();
    if (!Common::比较距离(&object(), tare.get(), maxRange))
        return;
    if (飞去) {
        if (HeroBase* victim = holder->unitOf(tare.get()))
            realDemage = victim->BeAttack(obj, damage_, type_, DemageShow朝向::反向攻击者, false);
        logInfo("realDemage {}", realDemage);
        // Making the holder the new target lets Move and the distance check serve the return leg
        // unchanged. The early return puts off the heal to a later frame, even when the holder is
        // already within reach.
        tare = obj;
        飞去 = false;
        return;
    }
    // A fallen holder gets neither hit points nor a bar back from its bat.
    if (holder->isLive) {
        logInfo("Hp {}", holder->Hp);
        // Uses the damage BeAttack reported, not the damage sent: 200 at a rate of 30 gives 200 *
        // 30 / 100 = 60, rounded down where it does not divide evenly.
        raiseHpUncapped(*holder, realDemage * stealPer_ / 100);
        logInfo("Hp2 {}", holder->Hp);
    }
    object().destroy();
}

} // namespace zorvak
