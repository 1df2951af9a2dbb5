#include "game/skills/fusion/skill_rh_tan_tl_du.h"

#include "engine/scene/world.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_object.h"
#include "game/skills/fusion/counter_fusions.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zorvak {
namespace {

constexpr float kStun = 1.5f;
constexpr std::array kPoisonTicks{0.2f, 1.6f, 3.0f};
constexpr float kPoisonShowSeconds = 0.7f;
constexpr int kTurnEvery = 12;
constexpr float kEvolvedSearch = 2;
constexpr glm::vec3 kLaunchOffset{0, 0.4f, 0};

} // namespace

Skill_RH_TanTL_Du::Skill_RH_TanTL_Du()
{
    skillDemageType = DemageType::魔法;
    cdMax = 12;
    cdCur = 6;
    rang = 6;
    SkillShowTime = 0.5f;
}

void Skill_RH_TanTL_Du::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    if (obj)
        SkillLog(obj->name());
    InitSkillLV();
    if (heroBase && heroBase->HeroName == "木乃伊" && heroBase->HasEvolution1) {
        SkillLog("木乃伊 并且有天赋  增加反射范围");
        反弹的搜索范围 += kEvolvedSearch;
    }
}

void Skill_RH_TanTL_Du::InitSkillLV()
{
    伤害_毒爆 = 60;
    弹的次数 = 6;
    cdMax = 10;
    子弹附带debuff_.clear();
    子弹附带debuff_.push_back(BuffBase::Create_Stun(obj, kStun));
    for (float seconds : kPoisonTicks) {
        auto poison = BuffBase::Create_Damage中毒(obj, 伤害_毒爆, skillDemageType, seconds);
        poison->SetBuffShow(毒爆命中效果, kPoisonShowSeconds, BuffShowType::EndShow);
        子弹附带debuff_.push_back(std::move(poison));
    }
    cdCur = 3;
    RondomCurCD();
}

std::string Skill_RH_TanTL_Du::InfoLV1()
{
    return InfoAutoColor("发射一把法杖,在敌人之间连续弹射(最多6次);每次弹射成60魔法伤害, 1.5秒眩晕, "
                         "2次中毒(3秒内造成180毒伤)\r\n弹射范围:500码; 冷却10秒\r\n<color=#84638A>木乃伊天赋激活时</"
                         "color>: 弹射范围+200");
}

std::string Skill_RH_TanTL_Du::InfoLV2()
{
    return fusionLockedInfo();
}

std::string Skill_RH_TanTL_Du::InfoLV3()
{
    return fusionLockedInfo();
}

bool Skill_RH_TanTL_Du::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    cdCur = cdMax;
    launch<SORH_TanTL_Du>(子弹, heroBase->position() + kLaunchOffset, *this, caster, target);
    return true;
}

void SORH_TanTL_Du::Setup(Skill_RH_TanTL_Du& skill, Ref<GameObject> holder, Ref<GameObject> target)
{
    obj = std::move(holder);
    tareObj = std::move(target);
    hits_ = skill.弹的次数;
    damage_ = skill.伤害;
    speed_ = skill.子弹速度;
    search_ = skill.反弹的搜索范围;
    type_ = skill.skillDemageType;
    debuffs_ = skill.debuffs();
}

void SORH_TanTL_Du::onFrame()
{
    HeroBase* holder = HeroBase::carriedUnit(obj.get());
    if (!holder || cur弹的次数 > hits_) {
        End();
        return;
    }
    if (!tareObj) {
        // The target is gone (a replaced summon): the staff vanishes with it.
        End();
        return;
    }
    const glm::vec3 aimPoint = tareObj->transform().position() + offset;
    ++updateIndex;
    if (updateIndex % kTurnEvery == 1) {
        direction = headingTowards(object().transform().position(), aimPoint);
        object().transform().setRotation(headingDegrees(aimPoint - object().transform().position()));
    }
    object().transform().translate(direction * HeroBase::frameTime() * speed_);
    if (glm::length(aimPoint - object().transform().position()) > maxRange)
        return;
    ++cur弹的次数;
    if (HeroBase* victim = holder->unitOf(tareObj.get())) {
        victim->BeAttack(obj, damage_, type_, DemageShow朝向::反向攻击者, false);
        for (const auto& debuff : debuffs_)
            victim->AddBuff(debuff->Clone());
    }
    if (cur弹的次数 >= hits_ || !bounce(*holder))
        End();
}

bool SORH_TanTL_Du::bounce(HeroBase& holder)
{
    if (!holder.teamManager)
        return false;
    std::vector<GameObject*> near = holder.teamManager->getOppoListByRang(holder.object().tag(), object(), search_);
    std::erase(near, tareObj.get());
    if (near.empty()) {
        logInfo("list.Count == 0");
        return false;
    }
    tareObj = *Common::GetRandomItem(near);
    return true;
}

void SORH_TanTL_Du::End()
{
    object().destroy();
}

} // namespace zorvak
