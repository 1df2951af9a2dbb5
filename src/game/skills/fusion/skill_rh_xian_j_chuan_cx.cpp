/*
 * Casts a blade at a target on cooldown and lays traps, both at random points and at the blade's
 * first hit. The first call of useSkill scatters the traps, and later calls go straight to the
 * blade. The blade keeps a reference to its skill, so that firstStruck can come back through
 * dropTrap, the one place where traps are made. A trap instead copies damage, type, effect name
 * and debuffs in Setup, and then needs only its holder and the holder's team manager to find
 * enemies.
 */
#include "game/skills/fusion/skill_rh_xian_j_chuan_cx.h"

#include "engine/scene/world.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/common/skill_object.h"
#include "game/skills/fusion/counter_fusions.h"
#include "game/units/common/box_collider.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvak {
namespace {

constexpr float kRootSeconds = 2;
constexpr int kAttemptsPerTrap = 5;
constexpr float kScatterHalfSize = 5;
constexpr float kTreeClearance = 0.2f;
constexpr float kTrapReach = 0.5f;
constexpr float kTrapEffectSeconds = 2;

} // namespace

Skill_RH_XianJ_ChuanCX::Skill_RH_XianJ_ChuanCX()
{
    TargetDamage = 100;
    cdMax = 14;
    cdCur = 0;
    rang = 4;
    SkillShowTime = 0.5f;
}

void Skill_RH_XianJ_ChuanCX::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

// Overrides the constructor's cooldown of 14 with 12 and starts it at 6 before RondomCurCD adjusts
// it. The root buff built here is a template: traps share the pointer and clone it on a hit.
void Skill_RH_XianJ_ChuanCX::InitSkillLV()
{
    cdMax = 12;
    cdCur = 6;
    陷阱子弹附带debuff_ = {BuffBase::Create_MoveStop(obj, kRootSeconds)};
    RondomCurCD();
}

std::string Skill_RH_XianJ_ChuanCX::InfoLV1()
{
    return InfoAutoColor("技能:射出一个短剑,将经过的敌人击退造成240物理伤害. 并且在命中的第一个敌人位置丢一个陷阱");
}

std::string Skill_RH_XianJ_ChuanCX::InfoLV2()
{
    return "融合技能: 无法升级";
}

std::string Skill_RH_XianJ_ChuanCX::InfoLV3()
{
    return fusionLockedInfo();
}

// Tests a square of half side radius, not a true circle, against the tree's box. Touching edges
// count as overlap: with the centre at x 0, a radius of 0.2 and a box starting at x 0.2, the x
// test passes. A tree without a box blocks nothing.
bool Skill_RH_XianJ_ChuanCX::CheckCollision(glm::vec2 center, float radius, const BoxCollider* collider)
{
    if (!collider)
        return false;
    const Rect box = collider->bounds();
    return box.max().x >= center.x - radius && box.min().x <= center.x + radius && box.max().y >= center.y - radius &&
           box.min().y <= center.y + radius;
}

void Skill_RH_XianJ_ChuanCX::useSkill_XianJing()
{
    const std::vector<GameObject*> trees = world().findAllWithTag("Tree");
    // Round the holder's own battlefield: the tournament's fields lie away from the world origin.
    const glm::vec3 centre = teamManager ? teamManager->mapPoint : glm::vec3{0, 0, 0};
    int placed = 0;
    // Blocked points use up attempts too, so the loop ends after at most 5 * 6 = 30 tries with the
    // default six traps. On crowded ground fewer traps are laid, but the search cannot run
    // forever.
    for (int attempt = 0; attempt < kAttemptsPerTrap * 陷阱数量 && placed < 陷阱数量; ++attempt) {
        const glm::vec2 point = Common::GetRandomPointInSquare({centre.x, centre.y}, kScatterHalfSize);
        const bool blocked = std::any_of(trees.begin(), trees.end(), [&](const GameObject* tree) {
            return CheckCollision(point, kTreeClearance, tree->get<BoxCollider>());
        });
        if (blocked) {
            logInfo("发生碰撞");
            continue;
        }
        dropTrap({point.x, point.y, 0});
        ++placed;
    }
}

void Skill_RH_XianJ_ChuanCX::dropTrap(glm::vec3 at)
{
    launch<SORH_XianJin>(陷阱子弹, at, *this, obj);
}

bool Skill_RH_XianJ_ChuanCX::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    // This stands before the cast check, so the traps are laid even if the blade cannot be cast
    // yet. The flag is raised first and keeps later calls from scattering again.
    if (!is释放陷阱) {
        is释放陷阱 = true;
        useSkill_XianJing();
    }
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    cdCur = cdMax;
    launch<SORH_ChuanChuanXiang>(串串香子弹, heroBase->position(), *this, caster, target);
    return true;
}

// --- The blade

void SORH_ChuanChuanXiang::Setup(Skill_RH_XianJ_ChuanCX& manage, Ref<GameObject> holder, Ref<GameObject> target)
{
    // Kept for firstStruck. The two names are logged before the references are moved into
    // throwWith.
    skillManage_ = manage;
    logInfo("obj{}", holder ? holder->name() : std::string());
    logInfo("tareObj{}", target ? target->name() : std::string());
    throwWith(manage, std::move(holder), std::move(target),
              {.range = manage.串串香子弹存活距离, .damage = manage.串串香伤害量, .type = manage.skillDemageType});
}

void SORH_ChuanChuanXiang::firstStruck(glm::vec3 at)
{
    if (Skill_RH_XianJ_ChuanCX* skill = skillManage_.get())
        skill->dropTrap(at);
}

void SORH_ChuanChuanXiang::onDestroy()
{
    logInfo("长毛结束");
    logInfo("修改isStatic");
    SkewerShot::onDestroy();
}

// --- A trap

void SORH_XianJin::Setup(Skill_RH_XianJ_ChuanCX& manage, Ref<GameObject> holder)
{
    obj = std::move(holder);
    damage_ = manage.陷阱伤害;
    type_ = manage.skillDemageType;
    hitEffect_ = manage.陷阱子弹命中效果;
    debuffs_ = manage.trapDebuffs();
}

void SORH_XianJin::onFrame()
{
    HeroBase* holder = HeroBase::carriedUnit(obj.get());
    // Without its holder or the holder's team there is no enemy list, so the trap lies idle and
    // stays in place.
    if (!holder || !holder->teamManager)
        return;
    for (GameObject* enemy : holder->teamManager->getCanFireOppoList(*obj)) {
        HeroBase* unit = holder->teamManager->GetHeroBase(enemy);
        if (!unit || !Common::比较距离(&object(), enemy, kTrapReach))
            continue;
        logInfo("陷阱命中");
        followEffect(hitEffect_, *enemy, {0, 0, 0}, kTrapEffectSeconds);
        unit->BeAttack(obj, damage_, type_, DemageShow朝向::反向攻击者, false);
        // Each struck unit gets its own copy, because the stored buffs are shared with the card
        // and its other traps.
        for (const auto& debuff : debuffs_)
            unit->AddBuff(debuff->Clone());
        // Returning right after the destroy ends the search, so a second enemy in reach is not hit
        // in the same frame.
        DestroyMe();
        return;
    }
}

void SORH_XianJin::DestroyMe()
{
    object().destroy();
}

} // namespace zorvak
