/*
 * Variants of three support skills, plus a small behaviour that stores the two ends of a heal.
 * Each skill leans on its base class and changes only part of it: a condition, a set of level
 * values or the skins. Where a base set-up method is extended, it runs first so that the values
 * written here win.
 */
#include "game/skills/support/legacy_skills.h"

#include "game/skills/frame/level_rows.h"
#include "game/skills/support/stealth.h"
#include "game/units/hero/hero_base.h"

#include <array>

namespace zorvak {
namespace {

struct RageLevel {
    float 攻速加成;
    float cdMax;
};

constexpr std::array<RageLevel, 3> kRageLevels{{
    {.攻速加成 = 1.3f, .cdMax = 10},
    {.攻速加成 = 1.6f, .cdMax = 8},
    {.攻速加成 = 4, .cdMax = 6},
}};

constexpr float kRageGrowth = 1.5f;
constexpr std::string_view kRageEffect = "变大,变快,变厉害";

} // namespace

// --- The first stealth

void Skill_YinNi_OLD::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    RondomCurCD();
}

std::string Skill_YinNi_OLD::InfoLV1()
{
    return InfoAutoColor("自身3秒隐匿状态\r\n冷却:10秒");
}

std::string Skill_YinNi_OLD::InfoLV2()
{
    return InfoAutoColor("自身5秒隐匿状态\r\n冷却:9秒");
}

std::string Skill_YinNi_OLD::InfoLV3()
{
    return InfoAutoColor("自身5秒隐匿状态\r\n冷却:8秒");
}

bool Skill_YinNi_OLD::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    // The health test stands before TryUseSkill, so a caster at full hit points is turned away
    // before a cast is tried.
    if (!heroBase || heroBase->Hp >= heroBase->HpMax || !TryUseSkill(caster, target))
        return false;
    fadeStealth(*heroBase, SkillShowTime, 持续时间);
    return true;
}

// --- The first attack boost

Skill_KuangBao::Skill_KuangBao()
{
    SkillName = "狂暴";
    精灵变大 = kRageGrowth;
}

// Runs the whole set-up of the base skill, then replaces its speed factor and cooldown with this
// table's. A level without a row keeps what the base set.
void Skill_KuangBao::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    Skill_ReXue::Init(std::move(caster), casterUnit);
    if (const RageLevel* row = levelRow(kRageLevels, skillLv)) {
        攻速加成 = row->攻速加成;
        cdMax = row->cdMax;
    }
    // Set again after the base Init, so the growth is 1.5 whatever that call left in the field.
    精灵变大 = kRageGrowth;
}

std::string Skill_KuangBao::InfoLV1()
{
    return fmt::format("攻速:1.3倍\r\n冷却时间:10秒\r\n持续时间:4秒\r\n技能:{}", kRageEffect);
}

std::string Skill_KuangBao::InfoLV2()
{
    return fmt::format("攻速:1.6倍\r\n冷却时间:8秒\r\n持续时间:5秒\r\n技能:{}", kRageEffect);
}

std::string Skill_KuangBao::InfoLV3()
{
    return fmt::format("攻速:4倍\r\n冷却时间:6秒\r\n持续时间:6秒\r\n技能:{}", kRageEffect);
}

// --- The first blade storm

bool Skill_XuanFengZhanV0::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    if (heroBase->hasSkeleton()) {
        // The whole set is replaced, so extra skins laid on earlier are dropped.
        heroBase->skelSkinNames = {"PM063", "sk_bladeStrom"};
        heroBase->skelSkinReSet();
    }
    return true;
}

void Skill_XuanFengZhanV0::onCreate()
{
    // The base fills these fields, so clearing them has to come after it.
    Skill_XuanFengZhan::onCreate();
    bladeStromTrackIndex = 0;
    skelSkinName.clear();
    bladeStromAnimName.clear();
}

void Skill_XuanFengZhanV0::SetSkin(const std::string& skinName)
{
    if (!heroBase || !heroBase->hasSkeleton())
        return;
    heroBase->skelSkinNames = {skinName};
    // Applies the set straight to the figure and leaves curHeroSkinNames alone, unlike
    // ChangeInitSkin, which changes that field and rebuilds through skelSkinReSet.
    heroBase->look().setCombinedSkin(heroBase->skelSkinNames);
}

void Skill_XuanFengZhanV0::ChangeInitSkin(const std::string& skinName)
{
    if (!heroBase || !heroBase->hasSkeleton())
        return;
    heroBase->curHeroSkinNames = skinName;
    heroBase->skelSkinReSet();
}

void Skill_XuanFengZhanV0::AddExtraSkin(const std::string& skinName)
{
    if (!heroBase || !heroBase->hasSkeleton())
        return;
    // The names form a set, so adding a skin that is already in it changes nothing.
    heroBase->skelSkinNames.insert(skinName);
    heroBase->skelSkinReSet();
}

// --- The unfinished heal visual

void SO_ZhiLiao2::Setup(SkillBase* skill, Ref<GameObject> caster, Ref<GameObject> target)
{
    skillManage = skill;
    obj = std::move(caster);
    tareObj = std::move(target);
    // Tests the member, because the parameter was moved from above.
    if (obj)
        start_position = obj->transform().position();
    if (tareObj)
        tare_position = tareObj->transform().position();
}

void SO_ZhiLiao2::onStart()
{
    hb = HeroBase::carriedUnit(obj.get());
    tare_hb = HeroBase::carriedUnit(tareObj.get());
}

void SO_ZhiLiao2::End()
{
    // Removes the visual's own object, not the caster or the target.
    object().destroy();
}

} // namespace zorvak
