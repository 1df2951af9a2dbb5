/*
 * Drives four skills that answer hits with counter blows, draw enemies with a taunt, or do both.
 * Init hands the holder to SkillBase, fixes the level at 2 and lays the skill's own numbers over
 * the constructor's. After that useSkill and FanJi work through heroBase and teamManager and give
 * up quietly when either is missing. The two passive skills refuse casts; they change the holder's
 * attributes through PassiveInit and InitHeroArrt, and those changes are additions, so that path
 * must run once per holder.
 */
#include "game/skills/fusion/counter_fusions.h"

#include "game/core/records/player_data.h"
#include "game/skills/counter/taunt.h"
#include "game/skills/support/player_super.h"
#include "game/skills/support/stealth.h"
#include "game/skills/teleport/blink.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/skill/passive_skills.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

namespace zorvak {
namespace {

constexpr int kFusionLevel = 2;
constexpr float kCounterReach = 2.2f;
constexpr float kHardyReach = 2.5f;
constexpr float kCounterFlashSeconds = 1;
constexpr float kStealFlashSeconds = 0.5f;
constexpr int kResistPerEnemy = 8;
constexpr int kTauntCounterThorns = 50;
constexpr int kBlinkTauntThorns = 60;
constexpr int kHardyHp = 600;
constexpr int kStealBasePer = 30;
constexpr int kSuperStealChance = 10;
constexpr int kBlinkShield = 240;
constexpr float kSuperHeadStart = 0.8f;
constexpr int kMelee = 1;

// Constructing this constant does the registering, so no other code has to name it. The factory
// returns a default-constructed skill, whose effect, damage and chance are therefore the defaults
// of the class.
const PassiveSkillRegistration kHardyCounter{"Skill_RH_GangYi_FanJi",
                                             [] { return std::make_unique<Skill_RH_GangYi_FanJi>(); }};

// Asked anew at each cast, whereas the super flags of other skills here are stored in Init, so a
// change in the answer counts from the next taunt.
bool playerTauntSuper(const Ref<GameObject>& holder)
{
    return superOnPlayerSide(holder.get(), &SuperSkill::has_Super_ChaoFeng, false);
}

} // namespace

std::string fusionLockedInfo()
{
    return SkillBase::InfoAutoColor("融合技能: 无法升级");
}

// --- 融合_嘲讽反击

Skill_RH_ChaoF_FanJ::Skill_RH_ChaoF_FanJ()
{
    hasBeDamage = true;
    cdMax = 12;
    rang = 4;
    SkillShowTime = 0.5f;
}

void Skill_RH_ChaoF_FanJ::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    skillLv = kFusionLevel;
    持续时间 = 4;
    rang = 3;
    cdMax = 10;
    cdCur = 5;
    RondomCurCD();
}

std::string Skill_RH_ChaoF_FanJ::InfoLV1()
{
    return InfoAutoColor("被动: 有30%几率发动反击,造成周边280的物理伤害, 反击上限3人\r\n技能:嘲讽周边敌人, 持续4秒, "
                         "令其强制攻击嘲讽者,每嘲讽一个获得8%的物理豁免, 并且额外增加5%反击几率\r\n冷却10秒");
}

// The target serves only as a range gate; the taunt itself is given the holder and a radius equal
// to the cast range, 3 after Init. The cooldown is spent after every check has passed, so a
// refused cast costs nothing.
bool Skill_RH_ChaoF_FanJ::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (cdCur != 0 || !Common::比较距离(caster.get(), target.get(), rang) || !heroBase || !teamManager)
        return false;
    cdCur = cdMax;
    tauntAround(*heroBase, *teamManager,
                {.radius = rang,
                 .seconds = 持续时间,
                 .resistPerEnemy = kResistPerEnemy,
                 .thornsPer = playerTauntSuper(obj) ? kTauntCounterThorns : 0,
                 .casterEffect = 嘲讽技能特效,
                 .markEffect = 嘲讽技能命中效果,
                 .markSeconds = 持续时间});
    return true;
}

// Any attacker can set this off, whatever its distance or attack type. The attacker is passed only
// to the visual effect; the blow gets the holder, a reach of 2.2 and a limit of 3, so the one who
// struck is not singled out.
void Skill_RH_ChaoF_FanJ::FanJi(const Ref<GameObject>&, const Ref<GameObject>& attacker)
{
    SkillLog("Skill_FanJi: 触发 GoFire");
    if (!heroBase || !teamManager || !Common::百分比概率(反击几率))
        return;
    showCounter(反击效果, *heroBase, attacker.get(), kCounterFlashSeconds);
    counterStrike(*heroBase, *teamManager,
                  {.damage = 反击伤害, .type = skillDemageType, .reach = kCounterReach, .limit = 反击上限人数});
}

// --- The passive counters

PassiveCounterFusion::PassiveCounterFusion()
{
    hasBeDamage = true;
    cdMax = 12;
    rang = 4;
    SkillShowTime = 0.5f;
}

void PassiveCounterFusion::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    skillLv = kFusionLevel;
}

// The virtual call picks the subclass's bonus. Nothing guards against a repeat: a second run would
// give the hardy counter's holder 1200 extra hit points instead of 600.
void PassiveCounterFusion::PassiveInit()
{
    SkillLog("!! PassiveInit !!");
    InitHeroArrt();
}

// --- 融合_刚毅反击

Skill_RH_GangYi_FanJi::Skill_RH_GangYi_FanJi()
{
    skillActionType = SkillActionType::被动属性;
}

std::string Skill_RH_GangYi_FanJi::InfoLV1()
{
    return InfoAutoColor("被动: 有30%几率发动反击,造成周边250物理伤害, 增加600最大血量");
}

void Skill_RH_GangYi_FanJi::InitHeroArrt()
{
    if (!heroBase)
        return;
    heroBase->HpMax += kHardyHp;
    // Filling up to the new maximum also heals old wounds: a holder at 400 of 1000 ends at 1600 of
    // 1600. The bar is refreshed last so that it shows both new values.
    heroBase->Hp = heroBase->HpMax;
    heroBase->UpdateHPBar();
}

void Skill_RH_GangYi_FanJi::FanJi(const Ref<GameObject>&, const Ref<GameObject>& attacker)
{
    SkillLog("Skill_FanJi: 触发 GoFire");
    if (!heroBase || !teamManager || !Common::百分比概率(反击几率))
        return;
    showCounter(反击效果, *heroBase, attacker.get(), kCounterFlashSeconds);
    counterStrike(*heroBase, *teamManager, {.damage = 反击伤害, .type = skillDemageType, .reach = kHardyReach});
}

// --- 融合_嗜血反击

void Skill_RH_XiXue_FanJi::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    PassiveCounterFusion::Init(std::move(caster), casterUnit);
    // The super adds 10 to the chance, 45 becoming 55. It is added to the field on each Init, so
    // an instance should be bound only once.
    isSuperSkill = superOnPlayerSide(obj.get(), &SuperSkill::has_Super_RH_XiXue_FanJi, isSuperSkill);
    if (isSuperSkill)
        反击几率 += kSuperStealChance;
}

std::string Skill_RH_XiXue_FanJi::InfoLV1()
{
    return InfoAutoColor("遭受近战攻击时有45%反击, 此次反击有吸血效果\r\n吸血率: 80%");
}

void Skill_RH_XiXue_FanJi::InitHeroArrt()
{
    SkillLog("InitHeroArrt");
    if (!heroBase)
        return;
    heroBase->hasSuckBloodMoreMax = true;
    heroBase->SuckBlood_baseDamage += kStealBasePer;
}

void Skill_RH_XiXue_FanJi::FanJi(const Ref<GameObject>& hit, const Ref<GameObject>& attacker)
{
    SkillLog("Skill_FanJi: 触发 GoFire");
    if (!heroBase || !teamManager)
        return;
    HeroBase* source = teamManager->GetHeroBase(attacker.get());
    if (!source || source->heroAttackType != kMelee || !Common::百分比概率(反击几率))
        return;
    showCounter(pref吸血反击效果, *heroBase, attacker.get(), kStealFlashSeconds);
    // The heal is measured from the hit points the attacker really loses, not from the damage
    // sent, so the value must be read before BeAttack. A fall from 500 to 380 is a loss of 120 and
    // returns 80 * 120 / 100 = 96. Multiplying first matters in integers, as 80 / 100 alone would
    // be 0; a loss of 1 still rounds down to nothing.
    const int before = source->Hp;
    source->BeAttack(hit, heroBase->damage, skillDemageType, DemageShow朝向::反向攻击者, false);
    raiseHpUncapped(*heroBase, 反击吸血率 * (before - source->Hp) / 100);
}

// --- 融合_闪烁嘲讽

Skill_RH_ShanS_ChaoF::Skill_RH_ShanS_ChaoF()
{
    SkillShowTime = 0.5f;
    cdMax = 10;
}

void Skill_RH_ShanS_ChaoF::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    // Must be settled before InitSkillLV, which reads the flag to shorten the first wait.
    isSuperSkill = superOnPlayerSide(obj.get(), &SuperSkill::has_Super_RH_ChuanS_ChaoF, isSuperSkill);
    skillLv = kFusionLevel;
    InitSkillLV();
}

void Skill_RH_ShanS_ChaoF::InitSkillLV()
{
    blinkRang = 3;
    持续时间 = 4;
    cdMax = 10;
    cdCur = 5;
    RondomCurCD();
    // Taken off after RondomCurCD, so the head start is the full 0.8 from whatever value that call
    // leaves.
    if (isSuperSkill)
        cdCur -= kSuperHeadStart;
}

std::string Skill_RH_ShanS_ChaoF::InfoLV1()
{
    return InfoAutoColor("被动: 传送到敌人中释放嘲讽技能; 并给自己增加240盾\r\nCD: 9秒\r\n继续进阶效果: 嘲讽");
}

bool Skill_RH_ShanS_ChaoF::useSkill(Ref<GameObject>, Ref<GameObject>)
{
    if (cdCur != 0 || !heroBase || !teamManager)
        return false;
    HeroBase& holder = *heroBase;
    // The caller's target is ignored: the skill looks for its own within blinkRang, which
    // InitSkillLV lowers from 7 to 3. Finding nobody leaves the cooldown unspent.
    GameObject* weakest = Common::索敌之最少血(holder.object(), holder, blinkRang);
    if (!weakest)
        return false;
    cdCur = cdMax;
    // The blink has to come before the taunt, which is centred on the holder; the other way round
    // it would catch the enemies near the place just left.
    blinkThrough(holder, weakest->transform().position(), {.departure = 传送走, .arrival = 传送来});
    holder.addShieid(kBlinkShield);
    tauntAround(holder, *teamManager,
                {.radius = 嘲讽距离,
                 .seconds = 持续时间,
                 .resistPerEnemy = kResistPerEnemy,
                 .thornsPer = playerTauntSuper(obj) ? kBlinkTauntThorns : 0,
                 .casterEffect = 嘲讽技能特效,
                 .markEffect = 嘲讽技能命中效果,
                 .markSeconds = 持续时间});
    return true;
}

} // namespace zorvak
