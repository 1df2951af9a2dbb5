#include "game/skills/fusion/skill_rh_ye_mcz_re_l.h"

#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/records/player_data.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/common/skill_object.h"
#include "game/skills/fusion/counter_fusions.h"
#include "game/skills/support/player_super.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace zorvak {
namespace {

constexpr int kAttackBonus = 50;
constexpr float kSearch = 999;
constexpr float kTopSpeed = 6;
constexpr float kSpeedStep = 0.2f;
constexpr float kPuffEvery = 0.25f;
constexpr float kPuffAlpha = 0.5f;
constexpr float kPuffSeconds = 1;
constexpr int kAimEvery = 15;
constexpr float kPassStun = 2;
constexpr float kImpactStun = 1.5f;
constexpr float kShoveSeconds = 1;
constexpr float kShoveShare = 0.9f;
constexpr float kImpactShare = 0.25f;
constexpr float kHitEffectSeconds = 0.5f;
constexpr Color kGold{1, 0.843f, 0, 1};

/// Knocks a unit away from the holder; a building takes the blow and stays put.
void shove(HeroBase& victim, const HeroBase& holder, float speed)
{
    if (victim.heroType == HeroType::建筑 || victim.isBuild)
        return;
    const glm::vec3 away = headingTowards(holder.position(), victim.position());
    victim.AddBuff(BuffBase::Create_PosControl(holder.object(), kShoveSeconds, away, speed));
}

} // namespace

Skill_RH_YeMCZ_ReL::Skill_RH_YeMCZ_ReL()
{
    cdMax = 12;
    cdCur = 6;
    rang = 999;
    SkillShowTime = 0.5f;
}

void Skill_RH_YeMCZ_ReL::onCreate()
{
    SkillLog("融合_野蛮_热烈 created");
    撞击倍数 = 4;
    沿途倍数 = 3;
    cdMax = 10;
    cdCur = 5;
    RondomCurCD();
}

void Skill_RH_YeMCZ_ReL::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    野蛮冲撞Super1 = superOnPlayerSide(obj.get(), &SuperSkill::has_Super_YeManChongZhuang, 野蛮冲撞Super1);
    isSuperSkill = superOnPlayerSide(obj.get(), &SuperSkill::has_Super_RH_YeMCZ_ReL, isSuperSkill);
}

std::string Skill_RH_YeMCZ_ReL::InfoLV1()
{
    return InfoAutoColor("向远处敌人发起加速冲锋,造成基本伤害的4倍伤害并2秒眩晕(冲锋途中能撞开敌人并造成3倍伤害)"
                         "\r\n被动:增加攻击力50点\r\n冷却:10秒");
}

std::string Skill_RH_YeMCZ_ReL::InfoLV2()
{
    return fusionLockedInfo();
}

std::string Skill_RH_YeMCZ_ReL::InfoLV3()
{
    return fusionLockedInfo();
}

void Skill_RH_YeMCZ_ReL::PassiveInit()
{
    InitHeroArrt();
}

void Skill_RH_YeMCZ_ReL::InitHeroArrt()
{
    if (!heroBase)
        return;
    SkillLog(fmt::format("热烈 damage {}", heroBase->damage));
    heroBase->damage += kAttackBonus;
    SkillLog(fmt::format("热烈2 damage {}", heroBase->damage));
    if (isSuperSkill)
        沿途倍数 += 1;
}

bool Skill_RH_YeMCZ_ReL::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    GameObject* farthest = Common::最远敌人(heroBase->object(), *heroBase, kSearch);
    if (!farthest)
        return true;
    launch<SO_RH_YeMCZ_ReL>(nullObj, glm::vec3{0, 0, 0}, *this, caster, *farthest);
    return true;
}

void SO_RH_YeMCZ_ReL::Setup(Skill_RH_YeMCZ_ReL& skill, Ref<GameObject> holder, Ref<GameObject> target)
{
    manage = skill;
    obj = std::move(holder);
    tareObj = std::move(target);
    hb = HeroBase::carriedUnit(obj.get());
    tare_hb = HeroBase::carriedUnit(tareObj.get());
    alongFactor_ = skill.沿途倍数;
    impactFactor_ = skill.撞击倍数;
    type_ = skill.skillDemageType;
    hitEffect_ = skill.击中特效;
    dust_ = skill.跑步特效;
    curMoveSpeed = kTopSpeed;
    HeroBase* unit = hb.get();
    if (!unit)
        return;
    unit->isSpellChannel = true;
    if (skill.skillLv > 1 && skill.野蛮冲撞Super1) {
        unit->is控制免疫 = true;
        immunised_ = true;
        unit->look().setColor(kGold);
    }
    unit->look().setState(unit_state::kRunning);
}

void SO_RH_YeMCZ_ReL::onFrame()
{
    HeroBase* holder = hb.get();
    if (!holder || !holder->isSpellChannel || !holder->isLive) {
        logInfo("被打断 - 1");
        End();
        return;
    }
    HeroBase* target = tare_hb.get();
    if (!target || !tareObj || !target->isLive) {
        logInfo("被打断 - 2");
        End();
        return;
    }
    ++updateIndex;
    if (updateIndex % kAimEvery == 1)
        aim(*holder, *target);
    puff(*holder);
    holder->look().setState(unit_state::kRunning);
    holder->setPosition(holder->position() + direction * HeroBase::frameTime() * curMoveSpeed);
    strikeOnTheWay(*holder);
    if (glm::length(holder->position() - target->position()) > maxRange * kImpactShare)
        return;
    followEffect(hitEffect_, target->object(), {0, 0, 0}, kHitEffectSeconds);
    target->AddBuff(BuffBase::Create_Stun(obj, kImpactStun));
    shove(*target, *holder, curMoveSpeed * kShoveShare);
    target->BeAttack(obj, static_cast<int>(impactFactor_ * static_cast<float>(holder->damage)), type_,
                     DemageShow朝向::反向攻击者, false);
    End();
}

void SO_RH_YeMCZ_ReL::aim(HeroBase& holder, const HeroBase& target)
{
    direction = headingTowards(holder.position(), target.position());
    holder.look().setFlipX(target.position().x <= holder.position().x);
}

void SO_RH_YeMCZ_ReL::puff(HeroBase& holder)
{
    while (timer >= 0) {
        timer -= kPuffEvery;
        curMoveSpeed = std::min(curMoveSpeed + kSpeedStep, kTopSpeed);
        Ref<GameObject> smoke = spawnEffectFor(dust_, holder.position() - glm::vec3{0, 0, 1}, kPuffSeconds);
        if (!smoke)
            continue;
        if (auto* sprite = smoke->get<SpriteRenderer>())
            sprite->color.a = kPuffAlpha;
        smokeObjects.push_back(smoke);
    }
    timer += HeroBase::frameTime();
}

void SO_RH_YeMCZ_ReL::strikeOnTheWay(HeroBase& holder)
{
    MapTeamManager* registry = holder.teamManager;
    const TeamMap* opponents = registry ? registry->GetOpponentTeam(holder.object()) : nullptr;
    if (!opponents)
        return;
    for (const TeamMap::Entry& entry : opponents->entries()) {
        HeroBase* unit = entry.unit.get();
        GameObject* other = entry.object.get();
        if (!unit || !other || other == tareObj.get() || !unit->isLive || !hb)
            continue;
        const bool struck = std::any_of(bindHeroList.begin(), bindHeroList.end(),
                                        [&](const Ref<GameObject>& hit) { return hit.get() == other; });
        if (struck || glm::length(unit->position() - holder.position()) > maxRange)
            continue;
        followEffect(hitEffect_, *other, {0, 0, 0}, kHitEffectSeconds);
        bindHeroList.emplace_back(other);
        unit->BeAttack(obj, static_cast<int>(alongFactor_ * static_cast<float>(holder.damage)), type_,
                       DemageShow朝向::反向攻击者, false);
        unit->AddBuff(BuffBase::Create_Stun(obj, kPassStun));
        shove(*unit, holder, curMoveSpeed * kShoveShare);
    }
}

void SO_RH_YeMCZ_ReL::release()
{
    if (released_)
        return;
    released_ = true;
    if (HeroBase* holder = hb.get()) {
        if (immunised_)
            holder->is控制免疫 = false;
        holder->look().setColor(Color{1, 1, 1, 1});
        holder->isSpellChannel = false;
    }
    for (const Ref<GameObject>& smoke : smokeObjects)
        if (smoke)
            smoke->destroy();
}

void SO_RH_YeMCZ_ReL::End()
{
    release();
    object().destroy();
}

void SO_RH_YeMCZ_ReL::onDestroy()
{
    release();
}

} // namespace zorvak
