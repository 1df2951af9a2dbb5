/*
 * Runs two passive skills that may stun a hero after the holder's basic attack. InitSkillLV sets
 * the damage and PassiveInit the chance, and ATKAfter reads both, so they have to be set before
 * the first attack arrives. The shared base does the roll, the damage and the stun; a subclass
 * hooks in through extraOnProc, which the second skill uses for its shove.
 */
#include "game/skills/passive/stun_hammers.h"

#include "game/skills/common/flight.h"
#include "game/skills/frame/skill_classes.h"
#include "game/units/buff/buff_base.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "platform/log.h"

namespace zorvak {
namespace {

constexpr int kDamagePerLevel = 100;
constexpr int kMaxLevel = 3;
constexpr float kStunSeconds = 1.5f;
constexpr int kMeleeAttack = 1;
constexpr int kMeleeChance = 25;
constexpr int kRangedHammerChance = 50;
constexpr int kRangedBullChance = 15;
constexpr int kBullTopLevelBonus = 5;
constexpr float kShoveSeconds = 1;
constexpr float kShoveSpeed = 1;

const PassiveClassRegistration<Skill_BD_YunChui> kYunChui{"Skill_BD_YunChui"};
const PassiveClassRegistration<Skill_BD_YunChui2> kYunChui2{"Skill_BD_YunChui2"};

} // namespace

StunHammer::StunHammer(std::string_view name) : PassiveSkill(name, SkillActionType::被动释放)
{
    hasATKAfter = true;
    logInfo("Skill_BD_YunChui 技能构造");
}

// Level 2 gives 2 * 100 = 200. A level outside 1 to 3 leaves the damage as it was, 100 at first.
void StunHammer::InitSkillLV()
{
    if (skillLv >= 1 && skillLv <= kMaxLevel)
        add伤害 = kDamagePerLevel * skillLv;
}

void StunHammer::ATKAfter(const Ref<GameObject>& /*victim*/, HeroBase* victimUnit)
{
    logInfo("晕锤计算  概率{}  伤害{}", 击晕几率per, add伤害);
    // The null test stands first, so a victim that is no hero costs no roll and is never
    // dereferenced below.
    if (!victimUnit || !Common::百分比概率(击晕几率per))
        return;
    logInfo("111");
    victimUnit->BeAttack(obj, add伤害, skillDemageType, DemageShow朝向::反向攻击者, false);
    victimUnit->AddBuff(BuffBase::Create_Stun(obj, kStunSeconds));
    extraOnProc(*victimUnit);
}

Skill_BD_YunChui::Skill_BD_YunChui() : StunHammer("眩晕锤") {}

void Skill_BD_YunChui::PassiveInit()
{
    // Attack type 1 is melee; every other value gets the ranged chance. Without a hero the chance
    // stays at its starting 15.
    if (heroBase)
        击晕几率per = heroBase->heroAttackType == kMeleeAttack ? kMeleeChance : kRangedHammerChance;
}

std::string Skill_BD_YunChui::InfoLV1()
{
    return InfoAutoColor("英雄有25%(远程15%)的概率击晕目标1.5秒并造成100点物理伤害");
}

std::string Skill_BD_YunChui::InfoLV2()
{
    return passiveFrameText("英雄有25%(远程15%)的概率击晕目标1.5秒并造成200点物理伤害");
}

std::string Skill_BD_YunChui::InfoLV3()
{
    return passiveFrameText("有25%(远程15%)概率击晕目标1.5秒并造成300点物理伤害");
}

Skill_BD_YunChui2::Skill_BD_YunChui2() : StunHammer("白牛击退") {}

void Skill_BD_YunChui2::PassiveInit()
{
    if (!heroBase)
        return;
    heroBase->isHas攻击后特效 = true;
    // Assigned afresh rather than added to, so the bonus below does not pile up if this runs
    // again. Level 3 ends at 25 + 5 = 30 in melee and 15 + 5 = 20 at range.
    击晕几率per = heroBase->heroAttackType == kMeleeAttack ? kMeleeChance : kRangedBullChance;
    if (skillLv == kMaxLevel)
        击晕几率per += kBullTopLevelBonus;
}

void Skill_BD_YunChui2::extraOnProc(HeroBase& victim)
{
    // The heading runs from holder to victim, which pushes the victim away. Without a holder it is
    // zero, and the buff is still added but carries no direction.
    const glm::vec3 away = heroBase ? headingTowards(heroBase->position(), victim.position()) : glm::vec3(0, 0, 0);
    victim.AddBuff(BuffBase::Create_PosControl(obj, kShoveSeconds, away, kShoveSpeed));
}

std::string Skill_BD_YunChui2::InfoLV1()
{
    return InfoAutoColor("25%(远程15%)概率击退并晕眩目标1.5秒造成额外100点物理伤害");
}

std::string Skill_BD_YunChui2::InfoLV2()
{
    return passiveFrameText("英雄有25%(远程15%)的概率击晕目标1.5秒并造成200点物理伤害");
}

std::string Skill_BD_YunChui2::InfoLV3()
{
    return passiveFrameText("有30%(远程20%)概率击晕目标1.5秒并造成300点物理伤害");
}

} // namespace zorvak
