/*
 * Applies lasting bonuses to one unit or a whole side, and summons a porcupine. The side bonus has
 * two separate paths: PassiveInit for a skill attached to a unit, and onStart for a copy bound to
 * a unit but absent from its skill list. The attached_ flag and the list check keep one copy from
 * taking both paths. The potion card sets its numbers in Init and spends them in PassiveInit, so
 * Init has to come first. The porcupine card acts only when cast.
 */
#include "game/skills/fusion/support_fusions.h"

#include "game/core/records/player_data.h"
#include "game/skills/fusion/counter_fusions.h"
#include "game/skills/support/player_super.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"
#include "game/units/skill/passive_skills.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

namespace zorvak {
namespace {

constexpr float kShellSeconds = 3;
constexpr int kSideShield = 120;
constexpr int kSideHp = 120;
constexpr int kSideResist = 5;
constexpr int kOpeningShield = 300;
constexpr int kSuperRegen = 12;
constexpr int kPorcupineHp = 1600;
constexpr int kPorcupineDamage = 90;
constexpr int kQuickLevel = 2;
constexpr float kQuickCooldown = 20;
constexpr float kSpacing = 2;

// Registers a maker at program start under the same string that typeName returns, so the skill can
// be created by name.
const PassiveSkillRegistration kSideShieldMaker{"Skill_RH_Touk_HuDun",
                                                [] { return std::make_unique<Skill_RH_Touk_HuDun>(); }};

// Gives an empty list when the unit has no team manager or the manager returns no list, so callers
// can loop without a check. Objects without a HeroBase are left out.
std::vector<HeroBase*> livingSide(const HeroBase& unit)
{
    std::vector<HeroBase*> side;
    if (!unit.teamManager)
        return side;
    const auto objects = unit.teamManager->getLiveMyTeamtList(&unit.object());
    if (!objects)
        return side;
    for (GameObject* object : *objects)
        if (HeroBase* member = unit.teamManager->GetHeroBase(object))
            side.push_back(member);
    return side;
}

} // namespace

// --- 融合_头盔护盾

Skill_RH_Touk_HuDun::Skill_RH_Touk_HuDun()
{
    skillDemageType = DemageType::治疗;
    skillActionType = SkillActionType::被动属性;
    skelSkinName = "技能特效/fx_shell_def";
    bladeStromAnimName = "FX/fx_shell";
    bladeStromTrackIndex = 2;
}

void Skill_RH_Touk_HuDun::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
}

std::string Skill_RH_Touk_HuDun::InfoLV1()
{
    return InfoAutoColor("开场为整个团队增加120护盾, 120最大血量, 5%物理抵抗");
}

std::string Skill_RH_Touk_HuDun::InfoLV2()
{
    return "融合技能: 无法升级";
}

std::string Skill_RH_Touk_HuDun::InfoLV3()
{
    return fusionLockedInfo();
}

void Skill_RH_Touk_HuDun::PassiveInit()
{
    SkillLog("!! PassiveInit !!");
    // Set even when there is no unit, so that a later onStart of this copy does nothing.
    attached_ = true;
    if (!heroBase)
        return;
    HeroBase& holder = *heroBase;
    for (HeroBase* member : livingSide(holder)) {
        AddSkin(skelSkinName, true);
        // A skill made by name has no object of its own: the holder runs the shell's timer.
        holder.startRoutine(RemoveSkinAfterDelay(skelSkinName, kShellSeconds));
        member->Shield += kSideShield;
        member->HpMax += kSideHp;
        // Fills health completely instead of adding 120: a member at 900 of 1000 ends at 1120 of
        // 1120.
        member->Hp = member->HpMax;
        member->srcPhyResist += kSideResist;
        member->UpdateHPBar();
    }
}

void Skill_RH_Touk_HuDun::onStart()
{
    // A copy made for a card's screen has no unit; one on a unit's skill list acts through PassiveInit.
    if (!heroBase || !obj || attached_)
        return;
    // Catches a skill that is on the unit's list but has not had its PassiveInit yet. Without this
    // check the side would get the opening shield as well as the passive bonus.
    for (const Ref<SkillBase>& skill : heroBase->skillList)
        if (skill.get() == this)
            return;
    SkillLog("!! Start !!");
    for (HeroBase* member : livingSide(*heroBase)) {
        SkillLog(fmt::format("teamHero   {}", member->object().name()));
        SkillLog(fmt::format("heroBase   {}", member->HeroName));
        AddSkin(skelSkinName, *member);
        // This copy has an object of its own and can run the timer itself. The timer takes a Ref
        // to the member, not a bare pointer, as the unit may be gone before the 3 seconds are
        // over.
        startRoutine(RemoveSkinAfterDelay(skelSkinName, Ref<HeroBase>(*member), kShellSeconds));
        // The opening shield is 300 rather than 120, and this path leaves health untouched.
        member->Shield += kOpeningShield;
        member->srcPhyResist += kSideResist;
        member->UpdateHPBar();
    }
}

// --- 融合_自愈盾

Skill_RH_MoFD_MoYao::Skill_RH_MoFD_MoYao()
{
    skillDemageType = DemageType::物理;
    SkillName.clear();
    命中特效 = "Prefabs/SkillObj/魔药特效";
}

void Skill_RH_MoFD_MoYao::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    // Past the plain potion on purpose: the fusion has values of its own, and the potion's level row must not apply.
    SkillBase::Init(std::move(caster), casterUnit); // NOLINT(bugprone-parent-virtual-call)
    SkillLog("魔法盾 Init");
    // These replace the field defaults of 300 and 10. The two uses of 400 below offer 800 healing
    // in total.
    add最大血量 = 500;
    add魔法防御 = 18;
    回复量 = 400;
    使用次数 = 2;
    showCount = 2;
    cdMax = 4;
    cdCur = 2;
}

std::string Skill_RH_MoFD_MoYao::InfoLV1()
{
    return InfoAutoColor("被动:增加500最大血量, 18%魔法防御\r\n自带2次魔药(每次400治疗 4秒冷却)");
}

std::string Skill_RH_MoFD_MoYao::InfoLV2()
{
    return InfoAutoColor("无法升级到3级");
}

std::string Skill_RH_MoFD_MoYao::InfoLV3()
{
    return InfoAutoColor("无法升级到3级");
}

// Calls SkillBase directly, as Init does, and so passes over the potion class in between.
void Skill_RH_MoFD_MoYao::PassiveInit()
{
    SkillBase::PassiveInit();
    InitHeroArrt();
}

void Skill_RH_MoFD_MoYao::InitHeroArrt()
{
    if (!heroBase)
        return;
    HeroBase& holder = *heroBase;
    SkillLog(fmt::format("InitHeroArrt   heroBase.HpMax {{  {}}}", holder.HpMax));
    holder.HpMax += add最大血量;
    // Raising the maximum also heals fully: a unit with a maximum of 1000 goes to 1500 of 1500,
    // whatever health it had.
    holder.Hp = holder.HpMax;
    holder.srcMagResist += static_cast<float>(add魔法防御);
    if (playerSuperSkills().has_Super_ZiYuDun)
        holder.Hp恢复 += kSuperRegen;
    holder.UpdateHPBar();
    SkillLog(fmt::format("2222   heroBase.HpMax {{  {}}}", holder.HpMax));
}

// --- 融合_召唤厚血豪猪

Skill_RH_HaoZ_GangY::Skill_RH_HaoZ_GangY()
{
    cdCur = 0.3f;
    召唤动物1 = "Prefabs/Summon/豪猪";
}

void Skill_RH_HaoZ_GangY::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    // Only level 2 gets the cooldown of 20 here; other levels keep the value they already have.
    if (skillLv == kQuickLevel)
        cdMax = kQuickCooldown;
}

std::string Skill_RH_HaoZ_GangY::InfoLV1()
{
    return InfoAutoColor("召唤一只豪猪( 1600生命值, 90伤害, 攻击间隔1.5秒)\r\n冷却:20秒; 开场冷却:2秒");
}

std::string Skill_RH_HaoZ_GangY::InfoLV2()
{
    return fusionLockedInfo();
}

std::string Skill_RH_HaoZ_GangY::InfoLV3()
{
    return fusionLockedInfo();
}

bool Skill_RH_HaoZ_GangY::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    // Places the porcupine 2 units from the holder, on the side that sideStep derives from the
    // target.
    const glm::vec3 at = heroBase->position() + sideStep(*target) * kSpacing;
    fightShow().effectAt(召唤特效, at);
    HeroBase* porcupine = makeSummon(召唤动物1, at, "动物");
    // A failed summon still counts as a cast, and the effect has already been shown.
    if (!porcupine)
        return true;
    porcupine->Hp = porcupine->HpMax = kPorcupineHp;
    porcupine->HeroLv = skillLv;
    porcupine->damage = kPorcupineDamage;
    // Enlisted last, so the porcupine joins with its final health, level and damage.
    enlist(*porcupine);
    return true;
}

} // namespace zorvak
