/*
 * Runs three fusion skills: a cloud that follows a target and strikes enemies beneath it, a fire
 * ring that bursts and leaves flames, and a bolt that hurts one enemy and heals allies around it.
 * For the first two, useSkill spawns an object and gives it the skill's values through Setup; the
 * object then acts frame by frame and destroys itself when its time is up or its holder is gone.
 * The bolt does all its work inside useSkill.
 */
#include "game/skills/fusion/area_fusions.h"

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

constexpr glm::vec3 kCastOffset{0, 0.8f, 1};
constexpr float kCastSeconds = 1;
constexpr glm::vec3 kBoltOffset{0.08f, 1.05f, 1};
constexpr float kBoltSeconds = 0.5f;
constexpr float kCloudReach = 3;
constexpr float kRingStun = 2;
constexpr float kBurstAt = 1;
// burn deals half of the per-second damage on each tick to match this half second, so the two must
// change together.
constexpr float kFlameTick = 0.5f;
constexpr float kFlameReach = 1.5f;
constexpr float kFlameScatter = 3;
constexpr int kFlames = 3;
constexpr float kRingHitSeconds = 2;
constexpr int kBoltHeal = 240;
// The card text gives distances times 100: this reach appears as 300, and the cast range of 8 as
// 800.
constexpr float kHealReach = 3;
constexpr Color kGreenBolt{108 / 255.0f, 1, 37 / 255.0f, 1};

} // namespace

// --- 融合_雷云

Skill_RH_LeiYun::Skill_RH_LeiYun()
{
    skillDemageType = DemageType::魔法;
    cdMax = 9;
    cdCur = 4.5f;
    rang = 6;
    SkillShowTime = 0.8f;
}

void Skill_RH_LeiYun::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    // These values replace the constructor's, so a cloud in a fight has range 9 and cooldown 12,
    // while an object that was only constructed keeps 6 and 9.
    伤害量 = 180;
    rang = 9;
    cdMax = 12;
    cdCur = 6;
    RondomCurCD();
    isSuperSkill = superOnPlayerSide(obj.get(), &SuperSkill::has_Super_RH_LeiYun, isSuperSkill);
    // Setup copies the speed into each cloud, so doubling it here reaches every cloud cast
    // afterwards.
    if (isSuperSkill)
        雷云移动速度 *= 2;
}

std::string Skill_RH_LeiYun::InfoLV1()
{
    return InfoAutoColor("召唤雷云, 持续打击雷云范围内敌人 , 0.5秒雷击一次敌人, 每次打击造成180点魔法伤害\r\n冷却12秒 "
                         "雷云持续7秒 雷云移速50");
}

std::string Skill_RH_LeiYun::InfoLV2()
{
    return "融合技能: 无法升级";
}

std::string Skill_RH_LeiYun::InfoLV3()
{
    return fusionLockedInfo();
}

bool Skill_RH_LeiYun::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    GameObject& self = heroBase->object();
    // A target that passed TryUseSkill is not enough: some opponent must also be listed within
    // rang of the caster.
    if (teamManager->getOppoListByRang(self.tag(), self, rang).empty())
        return false;
    spawnEffectFor(出手动画, heroBase->position() + kCastOffset, kCastSeconds);
    雷云Obj = world().instantiate(雷云, target->transform().position());
    // If no cloud could be made, the cast still counts as done.
    if (雷云Obj)
        雷云Obj->add<SORH_LeiYun>().Setup(*this, caster, target);
    return true;
}

// Must run before onStart, which takes its tag, lifetime and strike interval from what is stored
// here.
void SORH_LeiYun::Setup(Skill_RH_LeiYun& manage, Ref<GameObject> holder, Ref<GameObject> target)
{
    obj = std::move(holder);
    tare = std::move(target);
    damage_ = manage.伤害量;
    lifetime_ = manage.雷云持续时间;
    interval_ = manage.雷击间隔时间;
    speed_ = manage.雷云移动速度;
    type_ = manage.skillDemageType;
    bolt_ = manage.子弹;
}

void SORH_LeiYun::onStart()
{
    if (obj)
        object().setTag(obj->tag());
    cur雷云持续时间 = lifetime_;
    // Starting from a full interval delays the first strike instead of letting it fall as the
    // cloud appears.
    cur雷击间隔时间 = interval_;
}

void SORH_LeiYun::onFrame()
{
    const float dt = HeroBase::frameTime();
    cur雷云持续时间 -= dt;
    cur雷击间隔时间 -= dt;
    HeroBase* holder = HeroBase::carriedUnit(obj.get());
    // Leaves before Move and strike, which both use the holder and its teamManager without testing
    // them again.
    if (cur雷云持续时间 <= 0 || !holder || !holder->teamManager) {
        object().destroy();
        return;
    }
    Move(*holder);
    if (cur雷击间隔时间 <= 0)
        strike(*holder);
}

void SORH_LeiYun::Move(HeroBase& holder)
{
    const HeroBase* followed = holder.unitOf(tare.get());
    // A lost or dead target is replaced by a random opponent from the registry's list. With none
    // left the cloud stays where it is until its time runs out.
    if (!followed || !followed->isLive) {
        const std::vector<GameObject*> near = holder.teamManager->getOppoListOrderNear(object());
        if (near.empty())
            return;
        logInfo("死亡, 换人");
        tare = *Common::GetRandomItem(near);
    }
    // Stops moving once within maxRange, so the cloud does not keep stepping back and forth over
    // its target.
    if (Common::比较距离(&object(), tare.get(), maxRange))
        return;
    const glm::vec3 way = headingTowards(object().transform().position(), tare->transform().position());
    object().transform().translate(way * HeroBase::frameTime() * speed_);
}

void SORH_LeiYun::strike(HeroBase& holder)
{
    logInfo("雷击开始");
    const std::vector<GameObject*> under = holder.teamManager->getOppoListByRang(obj->tag(), object(), kCloudReach);
    // Returns before the interval is reset, so with nobody beneath the cloud it looks again each
    // frame and strikes as soon as someone comes under it.
    if (under.empty())
        return;
    cur雷击间隔时间 = interval_;
    GameObject* struck = *Common::GetRandomItem(under);
    followEffect(bolt_, *struck, kBoltOffset, kBoltSeconds);
    if (HeroBase* unit = holder.unitOf(struck))
        unit->BeAttack(obj, damage_, type_, DemageShow朝向::反向攻击者, false);
    logInfo("雷击结束");
}

// --- 融合_燃烧火焰击

Skill_RH_HuoQ_RanSLJ::Skill_RH_HuoQ_RanSLJ()
{
    skillDemageType = DemageType::魔法;
    rang = 6;
    SkillShowTime = 0.5f;
    cdMax = 12;
}

void Skill_RH_HuoQ_RanSLJ::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    skillLv = 2;
    InitSkillLV();
}

void Skill_RH_HuoQ_RanSLJ::InitSkillLV()
{
    // Emptied first, so a repeated call does not leave two stuns in the list.
    火圈子弹附带debuff_.clear();
    伤害量 = 240;
    cdMax = 10;
    火圈子弹附带debuff_.push_back(BuffBase::Create_Stun(obj, kRingStun));
    cdCur = 3;
    RondomCurCD();
}

std::string Skill_RH_HuoQ_RanSLJ::InfoLV1()
{
    return InfoAutoColor("在敌人脚下生成一个火圈, 1秒后对范围内敌人造成240魔法伤害与2秒眩晕, "
                         "并且在周围造成持续燃烧的火焰(火焰:120魔法伤害/每秒,持续6秒)\r\n冷却10秒");
}

std::string Skill_RH_HuoQ_RanSLJ::InfoLV2()
{
    return fusionLockedInfo();
}

std::string Skill_RH_HuoQ_RanSLJ::InfoLV3()
{
    return fusionLockedInfo();
}

bool Skill_RH_HuoQ_RanSLJ::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    launch<SORH_HuoQ_RanSLJ>(火圈子弹, target->transform().position(), *this, caster, target);
    return true;
}

void SORH_HuoQ_RanSLJ::Setup(Skill_RH_HuoQ_RanSLJ& skill, Ref<GameObject> holder, Ref<GameObject> target)
{
    obj = std::move(holder);
    tareObj = std::move(target);
    // The object outlives the ring to keep its flames burning: 1 s of ring and 6 s of fire, the
    // times in the card text, make 7 s.
    lifetime_ = skill.火圈持续时间 + skill.燃烧持续时间;
    damage_ = skill.伤害量;
    flameDamage_ = skill.火焰燃烧伤害量;
    reach_ = skill.命中距离判断;
    type_ = skill.skillDemageType;
    flame_ = skill.燃烧子弹;
    hitEffect_ = skill.火圈命中特效;
    debuffs_ = skill.ringDebuffs();
}

void SORH_HuoQ_RanSLJ::onFrame()
{
    const float dt = HeroBase::frameTime();
    timer += dt;
    HeroBase* holder = HeroBase::carriedUnit(obj.get());
    if (timer >= lifetime_ || !holder || !holder->teamManager) {
        End();
        return;
    }
    skillFireTimer += dt;
    if (skillFireTimer > kFlameTick) {
        // Subtracting instead of zeroing keeps the remainder: 0.51 leaves 0.01 for the next tick,
        // so uneven frames do not slow the burning.
        skillFireTimer -= kFlameTick;
        burn(*holder);
    }
    // isDamage limits the burst to one. It comes after burn, so new flames first hurt on a later
    // frame.
    if (!isDamage && timer >= kBurstAt) {
        isDamage = true;
        burst(*holder);
    }
}

void SORH_HuoQ_RanSLJ::burn(HeroBase& holder)
{
    // Shared by all flames of one tick, so an enemy standing where two flames overlap is burned
    // once.
    std::vector<GameObject*> burned;
    for (const Ref<GameObject>& flame : 火焰子弹List) {
        if (!flame)
            continue;
        for (GameObject* enemy : holder.teamManager->getCanFireOppoList(*obj)) {
            const bool already = std::find(burned.begin(), burned.end(), enemy) != burned.end();
            if (already || !Common::比较距离(flame.get(), enemy, kFlameReach))
                continue;
            // With 120 damage per second, each of the two ticks in a second deals 60.
            if (HeroBase* unit = holder.unitOf(enemy))
                unit->BeAttack(obj, flameDamage_ / 2, DemageType::魔法, DemageShow朝向::反向攻击者, false);
            burned.push_back(enemy);
        }
    }
}

void SORH_HuoQ_RanSLJ::burst(HeroBase& holder)
{
    const glm::vec3 centre = object().transform().position();
    // The flames are placed before any opponent is looked for, so they burn on even if the burst
    // hits nobody.
    for (int i = 0; i < kFlames; ++i)
        if (Ref<GameObject> flame = world().instantiate(flame_, Common::GetRandomPosInCircle(centre, kFlameScatter)))
            火焰子弹List.push_back(flame);
    const TeamMap* opponents = holder.teamManager->GetOpponentTeam(*obj);
    if (!opponents)
        return;
    for (const TeamMap::Entry& entry : opponents->entries()) {
        HeroBase* unit = entry.unit.get();
        if (!unit || !entry.object || !unit->isLive || !Common::比较距离(entry.object.get(), &object(), reach_))
            continue;
        unit->BeAttack(obj, damage_, type_, DemageShow朝向::反向攻击者, false);
        if (!hitEffect_.empty())
            followEffect(hitEffect_, *entry.object, {0, 0, 0}, kRingHitSeconds);
        // Each victim gets its own copy; the buffs in debuffs_ serve as patterns.
        for (const auto& debuff : debuffs_)
            unit->AddBuff(debuff->Clone());
    }
}

void SORH_HuoQ_RanSLJ::End()
{
    object().destroy();
}

void SORH_HuoQ_RanSLJ::onDestroy()
{
    // The flames are separate world objects and would outlive the ring. Clearing them here, not in
    // End, covers any other way the ring is destroyed; an entry may already be empty if its flame
    // went earlier.
    while (!火焰子弹List.empty()) {
        if (火焰子弹List.back())
            火焰子弹List.back()->destroy();
        火焰子弹List.pop_back();
    }
}

// --- 融合_雷击治疗

Skill_RH_LeiJi_ZhiLiao::Skill_RH_LeiJi_ZhiLiao()
{
    skillDemageType = DemageType::魔法;
    cdMax = 9;
    cdCur = 4.5f;
    rang = 6;
    SkillShowTime = 0.8f;
}

void Skill_RH_LeiJi_ZhiLiao::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    // Damage and range are raised for the fight; the cooldowns repeat the constructor's so that
    // RondomCurCD starts from known values.
    伤害量 = 360;
    rang = 8;
    cdMax = 9;
    cdCur = 4.5f;
    RondomCurCD();
}

std::string Skill_RH_LeiJi_ZhiLiao::InfoLV1()
{
    return InfoAutoColor("召唤一道闪电打击一个敌方,造成360点魔法伤害, 并治疗雷击周边队友240血量\r\n冷却9秒  释放距离: "
                         "800 , 治疗距离300");
}

std::string Skill_RH_LeiJi_ZhiLiao::InfoLV2()
{
    return "融合技能: 无法升级";
}

std::string Skill_RH_LeiJi_ZhiLiao::InfoLV3()
{
    return fusionLockedInfo();
}

bool Skill_RH_LeiJi_ZhiLiao::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    tareObj = target;
    spawnEffectFor(出手动画, heroBase->position() + kCastOffset, kCastSeconds);
    if (Ref<GameObject> bolt = followEffect(子弹, *target, kBoltOffset, kBoltSeconds))
        if (auto* sprite = bolt->get<SpriteRenderer>())
            sprite->color = kGreenBolt;
    if (HeroBase* victim = heroBase->unitOf(target.get()))
        victim->BeAttack(caster, 伤害量, skillDemageType, DemageShow朝向::反向攻击者, false);
    const auto allies = teamManager->getLiveMyTeamtList(&heroBase->object());
    // The target is tested again because the blow may have removed it, and the healing is measured
    // from its position. The cast has taken effect by now, so the answer is still true.
    if (!allies || !target)
        return true;
    for (GameObject* ally : *allies) {
        HeroBase* unit = teamManager->GetHeroBase(ally);
        // Distance counts from the struck enemy, not the caster, so allies fighting beside it
        // profit. Allies at full health are passed over.
        if (!unit || unit->Hp >= unit->HpMax || !Common::比较距离(ally, target.get(), kHealReach))
            continue;
        // Capped at the maximum: 900 of 1000 rises to 1000, not 1140. Hp is written directly, so
        // the bar has to be refreshed by hand.
        unit->Hp = std::min(unit->HpMax, unit->Hp + kBoltHeal);
        unit->UpdateHPBar();
    }
    return true;
}

} // namespace zorvak
