/*
 * Casts the staff and hammer cards and runs their projectiles until they end. Each skill's Init
 * calls the base and then InitSkillLV, which loads the level's numbers; a cast goes through
 * throwAt, which spends the cooldown and launches the projectile. From then on onFrame moves it
 * with fly() and acts only on the frame it arrives. The staff works from a StaffCharge copied at
 * the throw, while the hammer looks its skill up again on each frame and ends without it.
 */
#include "game/skills/projectile/staff_and_hammer.h"

#include "engine/scene/world.h"
#include "game/skills/common/skill_object.h"
#include "game/skills/frame/level_rows.h"
#include "game/skills/frame/skill_classes.h"
#include "game/skills/frame/skill_upgrades.h"
#include "game/units/buff/buff_base.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"
#include "platform/random.h"

#include <array>

namespace zorvak {
namespace {

struct StaffRow {
    int damage;
    int hits;
    float cdMax;
    float cdStart;
};

// One row for each skill level, picked by levelRow. The damage and hit counts also stand as
// literals in InfoLV1 to InfoLV3, so a change here has to be repeated there.
constexpr std::array kStaffRows{
    StaffRow{.damage = 30, .hits = 4, .cdMax = 12, .cdStart = 6},
    StaffRow{.damage = 60, .hits = 6, .cdMax = 10, .cdStart = 5},
    StaffRow{.damage = 90, .hits = 8, .cdMax = 8, .cdStart = 2},
};

struct HammerRow {
    int damage;
    float cdMax;
};

constexpr std::array kHammerRows{
    HammerRow{.damage = 120, .cdMax = 12},
    HammerRow{.damage = 240, .cdMax = 10},
    HammerRow{.damage = 360, .cdMax = 8},
};

constexpr float kCastRange = 6;
constexpr float kShowTime = 0.5f;
constexpr float kDefaultCooldown = 12;
constexpr float kStaffStart = 6;
constexpr float kHammerStart = 3;
constexpr float kHammerLevelStart = 2;
constexpr float kStaffStun = 1.5f;
constexpr float kHammerStun = 2;
// The same lift that TurningFlight adds to its aim, so a throw between units on level ground flies
// level.
constexpr glm::vec3 kRaised{0, 0.4f, 0};
constexpr std::string_view kEndlessHits = "弹弹乐无限弹射";
constexpr std::string_view kEndlessRange = "弹弹乐无限距离";
constexpr int kEndlessHitCount = 99;
constexpr float kEndlessReach = 999999;
/// After its first evolution this hero's staff jumps farther.
constexpr std::string_view kFarHero = "木乃伊";
constexpr float kFarBonus = 2;

const SkillClassRegistration kStaffClass{"Skill_TanTanLe", [] { return std::make_unique<Skill_TanTanLe>(); }};
const SkillClassRegistration kHammerClass{"Skill_SiWenChuiZi", [] { return std::make_unique<Skill_SiWenChuiZi>(); }};

// The buff has no source yet: addTemplateBuffs sets the holder on each copy it gives out.
std::shared_ptr<BuffBase> stunTemplate(float seconds)
{
    return std::make_shared<BuffBase>(nullptr, BuffType::Stun, seconds, seconds, true);
}

// The common cast of both cards. A refusal by TryUseSkill returns false before the cooldown is
// touched, so a failed attempt costs nothing here; a level 2 staff that is thrown sets cdCur to
// 10.
template <class Projectile, class Skill>
bool throwAt(Skill& skill, const std::string& bullet, Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!skill.TryUseSkill(caster, target))
        return false;
    skill.cdCur = skill.cdMax;
    launch<Projectile>(bullet, caster->transform().position() + kRaised, skill, caster, target);
    return true;
}

std::string staffText(int hits, int damage)
{
    return SkillBase::InfoAutoColor(
        fmt::format("发射一把法杖,在敌人之间连续弹射(最多{}次)并造成{}魔法伤害, 1.5秒眩晕\r\n弹射范围:500码; 冷却10秒",
                    hits, damage));
}

std::string hammerText(int damage)
{
    return SkillBase::InfoAutoColor(
        fmt::format("发射一把锤子,击中后产生范围眩晕与伤害({}伤害, 2s眩晕)\r\n射程:600码; 冷却12秒", damage));
}

} // namespace

Skill_TanTanLe::Skill_TanTanLe()
{
    SkillName = "弹弹乐";
    skillDemageType = DemageType::魔法;
    cdMax = kDefaultCooldown;
    cdCur = kStaffStart;
    rang = kCastRange;
    SkillShowTime = kShowTime;
    // A single shared template is enough, because units receive clones of it and never this
    // object.
    debuffs_.push_back(stunTemplate(kStaffStun));
}

void Skill_TanTanLe::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
    // The bonus is added here and not in InitSkillLV, so calling that again for a new level does
    // not add it twice. With the default search range of 5 it gives 7.
    if (heroBase && heroBase->HeroName == kFarHero && heroBase->HasEvolution1) {
        反弹的搜索范围 += kFarBonus;
        logInfo("木乃伊 并且有天赋  增加反射范围");
    }
}

void Skill_TanTanLe::InitSkillLV()
{
    // Without a row for the level, the template values and the constructor's cooldowns stay in
    // force.
    if (const StaffRow* row = levelRow(kStaffRows, skillLv)) {
        伤害 = row->damage;
        弹的次数 = row->hits;
        cdMax = row->cdMax;
        cdCur = row->cdStart;
    }
    // The upgrades must follow the row, which would otherwise put the hit count back to 4, 6 or 8.
    // They count only for a holder tagged P1.
    if (obj && obj->compareTag("P1")) {
        if (hasSkillUpgrade(kEndlessHits))
            弹的次数 = kEndlessHitCount;
        if (hasSkillUpgrade(kEndlessRange))
            反弹的搜索范围 = kEndlessReach;
    }
    RondomCurCD();
}

bool Skill_TanTanLe::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    return throwAt<SO_TanTanLe>(*this, 子弹, caster, target);
}

std::string Skill_TanTanLe::InfoLV1()
{
    return staffText(4, 30);
}

std::string Skill_TanTanLe::InfoLV2()
{
    return staffText(6, 60);
}

std::string Skill_TanTanLe::InfoLV3()
{
    return staffText(8, 90);
}

Skill_SiWenChuiZi::Skill_SiWenChuiZi()
{
    SkillName = "斯文锤子";
    skillDemageType = DemageType::魔法;
    cdMax = kDefaultCooldown;
    cdCur = kHammerStart;
    rang = kCastRange;
    SkillShowTime = kShowTime;
    debuffs_.push_back(stunTemplate(kHammerStun));
}

void Skill_SiWenChuiZi::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

void Skill_SiWenChuiZi::InitSkillLV()
{
    // Only damage and cooldown depend on the level; the starting cooldown below is 2 whatever the
    // row, replacing the constructor's 3.
    if (const HammerRow* row = levelRow(kHammerRows, skillLv)) {
        伤害 = row->damage;
        cdMax = row->cdMax;
    }
    cdCur = kHammerLevelStart;
    RondomCurCD();
}

bool Skill_SiWenChuiZi::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    return throwAt<SO_SiWenChuiZi>(*this, 子弹, caster, target);
}

std::string Skill_SiWenChuiZi::InfoLV1()
{
    return hammerText(120);
}

std::string Skill_SiWenChuiZi::InfoLV2()
{
    return hammerText(240);
}

std::string Skill_SiWenChuiZi::InfoLV3()
{
    return hammerText(360);
}

void SO_TanTanLe::Setup(Skill_TanTanLe& skill, Ref<GameObject> caster, Ref<GameObject> target)
{
    // The numbers are fixed at the moment of the throw: later changes to the skill do not reach a
    // staff already in the air.
    throwWith(skill, std::move(caster), std::move(target),
              {.damage = skill.伤害,
               .hits = skill.弹的次数,
               .search = skill.反弹的搜索范围,
               .speed = skill.子弹速度,
               .type = DemageType::魔法,
               .buffs = skill.子弹附带debuff()});
}

void BouncingStaff::throwWith(SkillBase& skill, Ref<GameObject> caster, Ref<GameObject> target, StaffCharge charge)
{
    SkillObject::Setup(skill, std::move(caster), std::move(target));
    charge_ = std::move(charge);
}

void BouncingStaff::onFrame()
{
    // Without its holder or its target (a replaced summon) the staff vanishes.
    if (!obj || !tareObj || !teamManager || cur弹的次数 > charge_.hits) {
        End();
        return;
    }
    // fly() reads the target's transform without a check, so the guard above has to come first in
    // every frame.
    if (fly(charge_.speed))
        hit();
}

void BouncingStaff::hit()
{
    // The first strike counts too: with 4 hits the staff strikes, jumps three times and ends on
    // the fourth. An arrival counts even when the target has no unit to hurt.
    ++cur弹的次数;
    if (HeroBase* unit = teamManager->GetHeroBase(tareObj.get())) {
        unit->BeAttack(obj, charge_.damage, charge_.type, DemageShow朝向::反向攻击者, false);
        addTemplateBuffs(*unit, charge_.buffs, obj);
    }
    // The holder is tested again after the blow because its tag is read just below to find the
    // next enemies.
    if (cur弹的次数 >= charge_.hits || !obj) {
        End();
        return;
    }
    // The search is centred on the staff, not on the holder, so a chain of jumps can lead far away
    // from the caster.
    auto candidates = teamManager->getOppoListByRang(obj->tag(), object(), charge_.search);
    // Only the unit just struck is left out. Two enemies close together can be hit in turn, A, B,
    // A, B, while a lone enemy takes one hit and the staff ends.
    std::erase(candidates, tareObj.get());
    if (candidates.empty()) {
        logInfo("list.Count == 0");
        End();
        return;
    }
    // The upper bound is the list's size, so this relies on range() leaving it out. The list
    // cannot be empty here.
    retarget(candidates[static_cast<std::size_t>(rng().range(0, static_cast<int>(candidates.size())))]);
}

void SO_SiWenChuiZi::onFrame()
{
    // Speed, damage, stun and effect are all read from the skill in flight, so the hammer cannot
    // go on without it.
    const auto* skill = dynamic_cast<const Skill_SiWenChuiZi*>(skillManage.get());
    if (!skill || !obj || !tareObj) {
        End();
        return;
    }
    if (!fly(skill->子弹速度))
        return;
    // The burst is centred on the hammer where it arrived. The target gets no blow of its own: it
    // is hurt as one of the units in this list.
    const auto blast = teamManager->getOppoListByRang(obj->tag(), object(), kBlastRadius);
    logInfo("命中->{} 个", blast.size());
    for (GameObject* victim : blast)
        if (HeroBase* unit = teamManager->GetHeroBase(victim)) {
            unit->BeAttack(obj, skill->伤害, DemageType::魔法, DemageShow朝向::反向攻击者, false);
            addTemplateBuffs(*unit, skill->子弹附带debuff(), obj);
        }
    if (!skill->爆炸特效.empty())
        fightShow().effectAt(skill->爆炸特效, position());
    // One burst uses the hammer up, even when it caught nobody.
    End();
}

} // namespace zorvak
