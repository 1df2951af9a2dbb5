/*
 * Builds a unit and supplies the accessors the other hero code leans on. InitHero stores base
 * values, InitHeroAdd the growth per level, and InitHeroLv combines the two and adds team bonuses,
 * so they run in that order. Skills come from templates or from passive classes, and both routes
 * end in skillList plus two flags that tell BeAttack whether to walk its hook loops. InitHpBar
 * unlocks the health bar, and Start initialises the passives.
 */
#include "engine/path/path_seeker.h"
#include "engine/scene/world.h"
#include "game/core/catalogue/skill_card.h"
#include "game/units/common/box_collider.h"
#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"
#include "game/units/hero/hero_base.h"
#include "game/units/skill/passive_skills.h"
#include "game/units/skill/skill_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <cmath>
#include <string>

namespace zorvak {
namespace {

constexpr int kRangedAttack = 2;
constexpr float kRangedRange = 6;
constexpr float kAuraAttackCDFactor = 0.8f;
constexpr int kAuraLifeSteal = 15;
constexpr float kFastestAttackCD = 0.5f;
constexpr float kClampedAttackCD = 0.3f;
constexpr std::string_view kP1 = "P1";
constexpr std::string_view kP2 = "P2";
constexpr std::string_view kP1Fill = "0UI/UI/HPBar/img_expbar";
constexpr std::string_view kP2Fill = "0UI/UI/HPBar/img_expbar@4";
constexpr std::string_view kP2Shadow = "#FF0000";
constexpr Color kP1SideBar{0, 1, 0, 1};
constexpr Color kP2SideBar{1, 0, 0, 1};

/// The action type as the console names it: by its name, or by its number when it has none.
std::string actionTypeName(SkillActionType type)
{
    switch (type) {
    case SkillActionType::主动:
        return "主动";
    case SkillActionType::被动释放:
        return "被动释放";
    case SkillActionType::被动属性:
        return "被动属性";
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace

HeroBase::HeroBase() = default;

HeroBase::HeroBase(int mapIndex, MapTeamManager* registry)
{
    fightMapIndex = mapIndex;
    teamManager = registry;
}
// Defined where PathSeeker and SkillBase are complete types, which destroying seeker_ and the
// entries of ownedSkills_ requires.
HeroBase::~HeroBase() = default;

void HeroBase::onCreate()
{
    obj = Ref<GameObject>(object());
    findParts();
}

void HeroBase::onStart()
{
    // The figure and its collider may have been added after the unit's own creation step.
    findParts();
    Start();
}

void HeroBase::findParts()
{
    // Only empty handles are filled, so the second run from onStart keeps what onCreate found.
    if (!look_)
        look_ = Ref<UnitLook>(object().get<UnitLook>());
    if (!collider_)
        collider_ = Ref<BoxCollider>(object().get<BoxCollider>());
}

void HeroBase::InitHero(GameObject& unitObject, int maxHp, int maxMp, int baseDamage, float baseAttackCD,
                        int attackType, HeroType type)
{
    HasHero = true;
    HeroSrc.clear();
    obj = Ref<GameObject>(unitObject);
    heroAttackType = attackType;
    heroType = type;
    // The src fields keep the base values that the later level and bonus steps start from.
    Hp = HpMax = srcHpMax = maxHp;
    Mp = MpMax = srcMpMax = maxMp;
    damage = srcDamage = baseDamage;
    attackCD = srcAttackCD = baseAttackCD;
    Shield = srcShield;
    if (attackType == kRangedAttack)
        atk_rang = kRangedRange;
}

void HeroBase::InitHeroAdd(int lvHpAdd, int lvMpAdd, int lvDamageAdd, float lvAttackCDAdd)
{
    LvHpAdd = lvHpAdd;
    LvMpAdd = lvMpAdd;
    LvDamageAdd = lvDamageAdd;
    LvAttackCDAdd = lvAttackCDAdd;
}

void HeroBase::InitHeroLv(int heroLv)
{
    logInfo("InitHeroLv");
    HeroLv = heroLv;
    // Level 1 keeps the values of InitHero, and none of the steps below run.
    if (heroLv <= 1) {
        logInfo("111");
        return;
    }
    const int steps = HeroLv - 1;
    // Runs before the stats are written: an HpMax changed here is built upon, while Mp, damage and
    // attackCD are overwritten from the src values.
    InitLvTalent();
    // Grows from the current HpMax, so call this once per InitHero or the gain is added again.
    HpMax = HpMax + LvHpAdd * steps;
    Hp = HpMax;
    Mp = MpMax = srcMpMax + LvMpAdd * steps;
    damage = srcDamage + LvDamageAdd * steps;
    // The cooldown drops once per three full steps: at level 8 steps is 7 and the floor is 2, so a
    // base of 2.0 with LvAttackCDAdd 0.1 gives 1.8.
    attackCD = srcAttackCD - std::floor(static_cast<float>(steps) / 3.0f) * LvAttackCDAdd;
    HeroAddGlobBuff();
}

void HeroBase::InitLvTalent()
{
    logInfo("Base  InitHeroLv");
}

void HeroBase::HeroAddGlobBuff()
{
    if (!obj)
        return;
    logInfo("HeroAddGlobBuff  {}-{}", obj->name(), obj->tag());
    if (obj->tag() != kP1)
        return;
    const GloGearBuff& gear = fightContext().gloGearBuff;
    const HeroGloAdd& collection = fightContext().heroGloAdd;
    // Needs Hp to be full, as InitHeroLv leaves it, because the new maximum is taken from Hp: 500
    // with bonuses of 30 and 20 makes both 550.
    Hp = Hp + gear.团队生命 + collection.全局生命;
    HpMax = srcHpMax = Hp;
    damage = damage + gear.团队输出 + collection.全局攻击;
    srcDamage = damage;
    srcPhyResist = collection.全局物理抵抗 + (srcPhyResist + static_cast<float>(gear.团队物理抵抗));
    srcMagResist = collection.全局魔法抵抗 + (srcMagResist + static_cast<float>(gear.团队魔法抵抗));
}

void HeroBase::InitSkelAnimName()
{
    // Switches the animation, facing and fading branches from sprite to skeleton.
    isSkel = true;
    skelAnimNameList_ATK = {"role/atk"};
    skelAnimName_StartShow = "role/lvup";
    skelAnimName_Run = "role/run";
    skelAnimName_Float = "role/float";
    skelAnimName_Stun = "role/spell";
    skelAnimName_Idle = "role/idle";
    skelAnimName_Dash = "role/dash";
    skelAnimName_Spell = "role/skill";
    skelAnimName_Dead = "role/sleep";
    skelAnimName_反击 = "role/counter";
}

void HeroBase::skelSkinReSet()
{
    logInfo("RefreshCombinedSkin");
    if (!curHeroSkinNames.empty())
        skelSkinNames.insert(curHeroSkinNames);
    for (const std::string& name : skelSkinNames)
        logInfo("skinName {}", name);
    look().setCombinedSkin(skelSkinNames);
}

void HeroBase::InitHpBar(GameObject& unitObject)
{
    if (unitObject.tag() == kP2)
        Common::SetSRColor(look(), kP2Shadow);
    // UpdateHPBar draws nothing until this is true. The bar stays hidden here and appears when
    // UpdateHPBar runs for a living 英雄.
    hpBarReady_ = look().hasHpBar();
    look().showHpBar(false);
    look().showStunIcon(false);
    if (unitObject.tag() == kP1)
        look().setHpFillSprite(kP1Fill);
    else if (unitObject.tag() == kP2)
        look().setHpFillSprite(kP2Fill);
    InitSkill();
    look().showShieldBar(false);
    look().showStunBar(false);
}

void HeroBase::InitSkill()
{
    // Passes the registry to skills added before this call; AddOwnedSkill does not assign it
    // itself.
    for (std::size_t i = 0; i < skillList.size(); ++i)
        if (SkillBase* skill = skillList[i].get())
            skill->teamManager = teamManager;
}

void HeroBase::Start()
{
    for (std::size_t i = 0; i < skillList.size(); ++i)
        if (SkillBase* skill = skillList[i].get())
            skill->PassiveInit();
}

// Changes the current values, so a further call applies the auras again: 吸血光环 would add another 15
// to life steal.
void HeroBase::UpdateAttributeByTalent()
{
    if (!teamManager) {
        logInfo("teamManager = null");
        return;
    }
    const TalentMap* talents = obj ? teamManager->GetTeamTalent(obj->tag()) : nullptr;
    if (!talents) {
        logInfo("异常: map_Talent null ");
        return;
    }
    for (const auto& [name, talent] : *talents) {
        if (name == TalentName::耐久光环)
            attackCD = attackCD * kAuraAttackCDFactor;
        else if (name == TalentName::吸血光环)
            SuckBlood_baseDamage += kAuraLifeSteal;
    }
    // A cooldown of 0.6 shortened by the aura is 0.48, below 0.5, and ends at 0.3; one of exactly
    // 0.5 stays.
    if (attackCD < kFastestAttackCD)
        attackCD = kClampedAttackCD;
}

void HeroBase::AddHeroTalent(const HeroTalent* talent)
{
    if (!talent)
        return;
    heroTalent = *talent;
    // Team talents are also filed under the unit's tag, the key UpdateAttributeByTalent reads them
    // by.
    if (talent->isTeamTalent() && teamManager && obj)
        teamManager->AddHeroTalent(obj->tag(), *talent);
}

SkillBase* HeroBase::AddPrefabsSkill(std::string_view prefabPath, int lv, bool isSuper)
{
    Ref<GameObject> copy = world().instantiate(prefabPath, glm::vec3(0, 0, 0));
    if (!copy)
        return nullptr;
    SkillBase* skill = copy->get<SkillBase>();
    if (!skill) {
        logError("skill template {} carries no skill", prefabPath);
        return nullptr;
    }
    skill->skillLv = lv;
    skill->isSuperSkill = isSuper;
    // Level and isSuperSkill are set first so that Init can read them; the hook flags are read
    // after it, so values set in Init count.
    skill->Init(obj, this);
    skill->teamManager = teamManager;
    isHas被攻击特效 = isHas被攻击特效 || skill->hasBeDamage;
    isHas攻击后特效 = isHas攻击后特效 || skill->hasATKAfter;
    skillList.emplace_back(skill);
    return skill;
}

SkillBase* HeroBase::AddPrefabsSkill(const SkillCard& card)
{
    logInfo("AddPrefabsSkill {}  {}", card.SkillName, actionTypeName(card.skillActionType));
    const bool passive =
        card.skillActionType == SkillActionType::被动释放 || card.skillActionType == SkillActionType::被动属性;
    if (!passive)
        return AddPrefabsSkill(card.PrefabPath, card.CardLv, card.isSuper);
    const std::string_view className = passiveClassOf(card.SkillName, card.skillActionType);
    // A passive without a class is skipped silently, while one whose class cannot be made is
    // logged; both give null.
    if (className.empty())
        return nullptr;
    std::unique_ptr<SkillBase> skill = makePassiveSkill(className);
    if (!skill) {
        logWarning("passive skill {} of card {} is not available", className, card.SkillName);
        return nullptr;
    }
    return AddOwnedSkill(std::move(skill), card.CardLv);
}

SkillBase* HeroBase::AddOwnedSkill(std::unique_ptr<SkillBase> skill, int lv)
{
    // skill must not be null. The reference outlives the move below, because moving a unique_ptr
    // leaves the object in place; ownedSkills_ owns it and skillList only refers to it.
    SkillBase& added = *skill;
    ownedSkills_.push_back(std::move(skill));
    added.skillLv = lv;
    added.Init(obj, this);
    isHas被攻击特效 = isHas被攻击特效 || added.hasBeDamage;
    isHas攻击后特效 = isHas攻击后特效 || added.hasATKAfter;
    skillList.emplace_back(&added);
    return &added;
}

void HeroBase::ReInit(std::string_view tag)
{
    if (!obj)
        return;
    obj->setTag(std::string(tag));
    logInfo("obj.tag  {}", tag);
    // A zero HpMax gives an empty side bar and stays out of percentShare as a divisor.
    const int value = HpMax == 0 ? 0 : percentShare(Hp, HpMax);
    if (tag == kP1)
        look().setSideBarColor(kP1SideBar);
    else if (tag == kP2)
        look().setSideBarColor(kP2SideBar);
    look().setSideBarValue(value);
    if (teamManager)
        teamManager->SwitchTeam(*obj, tag);
}

UnitLook& HeroBase::look() const
{
    // One blank UnitLook shared by units without a figure, so callers need no null check; what is
    // written to it belongs to no single unit.
    static UnitLook nothing;
    UnitLook* own = look_.get();
    return own ? *own : nothing;
}

glm::vec3 HeroBase::position() const
{
    return hasObject() ? transform().position() : glm::vec3(0, 0, 0);
}

void HeroBase::setPosition(glm::vec3 position)
{
    transform().setPosition(position);
    // The collider is synced only after the transform has moved, so it follows to the new place.
    if (BoxCollider* collider = collider_.get())
        collider->sync();
}

HeroBase* HeroBase::unitOf(const GameObject* other) const
{
    return teamManager ? teamManager->GetHeroBase(other) : nullptr;
}

// Needs no registry, unlike unitOf, so it also finds units that teamManager does not know.
HeroBase* HeroBase::carriedUnit(const GameObject* other)
{
    return other ? other->get<HeroBase>() : nullptr;
}

float HeroBase::now()
{
    return static_cast<float>(world().time().gameTime);
}

float HeroBase::frameTime()
{
    return world().time().deltaTime;
}

} // namespace zorvak
