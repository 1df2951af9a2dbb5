/*
 * Throws a ball that poisons the enemies it passes with delayed hits. The skill builds its list of
 * poison buffs once per level setup, and the ball reads that list through its skill and gives
 * clones to each unit it touches, so the skill must outlive the flight or the ball ends. Casting
 * needs a target within range, but the ball is aimed at the enemy in range with the most hp. Its
 * heading is fixed at the start and `bindHeroList` keeps a unit from being poisoned twice by the
 * same ball.
 */
#include "game/skills/projectile/poison_ball.h"

#include "engine/scene/world.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_object.h"
#include "game/skills/frame/level_rows.h"
#include "game/skills/frame/skill_classes.h"
#include "game/skills/support/player_super.h"
#include "game/units/buff/buff_base.h"
#include "game/units/common/fight_context.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>

namespace zorvak {
namespace {

struct PoisonRow {
    float cdMax;
    int damage;
};

constexpr std::array kPoisonRows{
    PoisonRow{.cdMax = 10, .damage = 40},
    PoisonRow{.cdMax = 10, .damage = 90},
    PoisonRow{.cdMax = 8, .damage = 200},
};

constexpr float kCastRange = 6;
constexpr float kShowTime = 0.5f;
constexpr float kDefaultCooldown = 10;
constexpr float kStartCooldown = 2;
constexpr float kHitRadius = 1;
/// When each poison hit lands after contact; the super form adds the last two.
constexpr std::array kPoisonDelays{0.2f, 1.7f, 3.4f, 5.1f};
constexpr std::array kSuperDelays{7.0f, 9.0f};
/// The art points up; three quarters more faces it along its heading.
constexpr float kArtTurn = 270;

const SkillClassRegistration kClass{"Skill_DuBaoPenShe", [] { return std::make_unique<Skill_DuBaoPenShe>(); }};

/// The damage kinds by their value, as the log names them.
constexpr std::array<std::string_view, 5> kDamageTypeNames{"物理", "魔法", "神圣", "治疗", "基本攻击"};

// Height is left out, so units at different z are compared by their place on the field alone.
float planarDistance(glm::vec3 a, glm::vec3 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

Skill_DuBaoPenShe::Skill_DuBaoPenShe()
{
    skillDemageType = DemageType::魔法;
}

void Skill_DuBaoPenShe::onCreate()
{
    logInfo("Skill_DuBaoPenShe");
}

void Skill_DuBaoPenShe::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    SkillName = "毒爆喷射";
    skillDemageType = DemageType::魔法;
    cdMax = kDefaultCooldown;
    cdCur = 0;
    rang = kCastRange;
    SkillShowTime = kShowTime;
    子弹命中判断距离 = kHitRadius;
    // Has to be settled before `InitSkillLV`, which decides by this flag whether the two late hits
    // are added to the list.
    isSuperSkill = superOnPlayerSide(obj.get(), &SuperSkill::has_Super_DuYePengShe, isSuperSkill);
    InitSkillLV();
}

// Rebuilds the whole poison list, so it is cleared first; a second call would otherwise leave
// eight hits instead of four. The damage is taken from the level row before the buffs are made,
// because it is passed to them at creation. At level 1 that gives 4 x 40 = 160 damage in all, or 6
// x 40 = 240 in the super form.
void Skill_DuBaoPenShe::InitSkillLV()
{
    logInfo("Skill_DuBaoPenShe-InitSkillLV");
    debuffs_.clear();
    if (const PoisonRow* row = levelRow(kPoisonRows, skillLv)) {
        cdMax = row->cdMax;
        伤害量 = row->damage;
    }
    // `at` throws for a damage type whose value is beyond the five names, so a new type needs a
    // name in the table as well.
    logInfo("skillDemageType {}", kDamageTypeNames.at(static_cast<std::size_t>(skillDemageType)));
    for (float delay : kPoisonDelays)
        debuffs_.push_back(BuffBase::Create_Damage中毒(obj, 伤害量, skillDemageType, delay));
    if (isSuperSkill)
        for (float delay : kSuperDelays)
            debuffs_.push_back(BuffBase::Create_Damage中毒(obj, 伤害量, skillDemageType, delay));
    cdCur = kStartCooldown;
    RondomCurCD();
}

bool Skill_DuBaoPenShe::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    // Its own gate, without the shared one: distance 6 itself is close enough. A holder that retreats casts
    // without a target; then there is nothing to throw at and the cooldown is left alone.
    if (cdCur != 0 || !caster || !target || !teamManager)
        return false;
    if (planarDistance(caster->transform().position(), target->transform().position()) > rang)
        return false;
    cdCur = cdMax;
    // The given target has only served to open the gate. The ball goes to the front of the list
    // ordered by descending hp, and falls back to the target when that list is empty.
    const auto healthiest = teamManager->getOppoListOrderHp(*caster, rang, SortOrder::Descending);
    Ref<GameObject> aimed = healthiest.empty() ? target : Ref<GameObject>(healthiest.front());
    launch<SO_DuBaoPenShe>(子弹, caster->transform().position() + fightContext().offset, *this, caster, aimed);
    return true;
}

std::string Skill_DuBaoPenShe::InfoLV1()
{
    return InfoAutoColor("沿直线射出一个剧毒球，碰到的敌人持续伤害，持续时间内每1.7秒造成40魔法伤害(总计造成4次伤害)"
                         "\r\n冷却:10秒");
}

std::string Skill_DuBaoPenShe::InfoLV2()
{
    return InfoAutoColor("沿直线射出一个剧毒球，碰到的敌人持续伤害，持续时间内每1.7秒造成90魔法伤害\r\n冷却:10秒");
}

std::string Skill_DuBaoPenShe::InfoLV3()
{
    return InfoAutoColor("沿直线射出一个剧毒球，碰到的敌人持续伤害，持续时间内每1.7秒造成150魔法伤害\r\n冷却:8秒");
}

void SO_DuBaoPenShe::onStart()
{
    // The range counts from the holder's place at the start, while the ball itself sets out from
    // the offset position.
    start_position = obj ? obj->transform().position() : position();
    const glm::vec3 aim = tareObj ? tareObj->transform().position() : position();
    transform().setRotation(transform().rotation() + headingDegrees(aim - position()) + kArtTurn);
    direction = headingTowards(position(), aim + fightContext().offset);
}

// Range and speed are read from the skill every frame; with the defaults, 6 units at speed 9 take
// about 0.67 seconds. The range is tested before the step, so the step that crosses the limit can
// still poison someone, and the ball ends a frame later.
void SO_DuBaoPenShe::onFrame()
{
    const auto* skill = dynamic_cast<const Skill_DuBaoPenShe*>(skillManage.get());
    timer += HeroBase::frameTime();
    if (!skill || !obj ||
        hasFlownItsRange(timer, position(), start_position, skill->子弹存活距离, skill->子弹速度, RangeTest::Spatial)) {
        End();
        return;
    }
    transform().translate(direction * HeroBase::frameTime() * skill->子弹速度);
    const TeamMap* opponents = teamManager->GetOpponentTeam(*obj);
    if (!opponents)
        return;
    // Gathered first and poisoned afterwards, so no buff is added while `forEach` is walking the
    // team's map.
    std::vector<GameObject*> passing;
    opponents->forEach([&](GameObject& object, HeroBase& unit) {
        if (unit.isLive && !bindHeroList.contains(object) &&
            glm::length(unit.position() - position()) <= skill->子弹命中判断距离)
            passing.push_back(&object);
    });
    for (GameObject* object : passing)
        if (HeroBase* unit = teamManager->GetHeroBase(object)) {
            bindHeroList.add(*object);
            // Clones leave the skill's own buffs untouched as patterns for the next enemy and the
            // next throw.
            for (const auto& poison : skill->子弹附带debuff())
                unit->AddBuff(poison->Clone());
        }
}

} // namespace zorvak
