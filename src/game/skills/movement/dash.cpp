/*
 * Turns a cast into a straight run that knocks enemies along. The skill checks the cast, starts
 * the cooldown and fixes the end point, then passes the run to a driver behaviour on an object of
 * its own. Setup copies what the run needs from the skill and takes hold of the caster; after that
 * each frame moves, strikes and tests whether the run is over. Whatever stops the run goes through
 * End, which frees the caster and the struck units together.
 */
#include "game/skills/movement/dash.h"

#include "game/skills/common/area_tick.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/frame/level_rows.h"
#include "game/skills/movement/movement_drivers.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <array>

namespace zorvak {
namespace {

constexpr int kRunningState = unit_state::kRunning;
constexpr float kDashStun = 2;
constexpr float kDashPushSeconds = 1;
constexpr float kDashRange = 5;

// cdStart is the cooldown a freshly initialised skill begins with; cdMax is the one set after a
// cast.
struct DashLevel {
    int damage;
    float cdMax;
    float cdStart;
};

constexpr std::array<DashLevel, 3> kDashLevels{{
    {.damage = 100, .cdMax = 14, .cdStart = 10.5f},
    {.damage = 260, .cdMax = 12, .cdStart = 6},
    {.damage = 660, .cdMax = 8, .cdStart = 2},
}};

} // namespace

Skill_JuLiChongCi::Skill_JuLiChongCi()
{
    kwList = {"冲撞"};
    SkillName = "巨力冲刺";
    skillDemageType = DemageType::物理;
    cdMax = 14;
    rang = 4;
    SkillShowTime = 0.5f;
}

void Skill_JuLiChongCi::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
    rang = kDashRange;
}

void Skill_JuLiChongCi::InitSkillLV()
{
    // A level without a row leaves the earlier values standing, such as the constructor's cdMax of
    // 14.
    if (const DashLevel* row = levelRow(kDashLevels, skillLv)) {
        伤害量 = row->damage;
        cdMax = row->cdMax;
        cdCur = row->cdStart;
    }
    RondomCurCD();
}

std::string Skill_JuLiChongCi::InfoLV1()
{
    return InfoAutoColor("向前冲刺, 将沿途的敌人撞飞, 造成100物理伤害\r\n冷却:14秒");
}

std::string Skill_JuLiChongCi::InfoLV2()
{
    return InfoAutoColor("向前冲刺, 将沿途的敌人撞飞, 造成260物理伤害\r\n冷却:12秒");
}

std::string Skill_JuLiChongCi::InfoLV3()
{
    return InfoAutoColor("向前冲刺, 将沿途的敌人撞飞, 造成660物理伤害\r\n冷却:8秒");
}

bool Skill_JuLiChongCi::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (beingRemoved(*this))
        return false;
    if (!TryUseSkill(caster, target))
        return false;
    cdCur = cdMax;
    const glm::vec3 from = caster->transform().position();
    // Only the direction to the target counts, not its distance: from (0, 0) with a target at (2,
    // 0) the dash aims for (5, 0), past the target.
    const glm::vec3 finalPos = from + kDashLength * headingTowards(from, target->transform().position());
    Ref<GameObject> driver = spawnDriverObject(nullObj);
    if (!driver)
        return true;
    driver->add<SO_JuLiChongCi>().Setup(*this, caster, target, finalPos);
    return true;
}

void SO_JuLiChongCi::Setup(Skill_JuLiChongCi& skill, Ref<GameObject> caster, const Ref<GameObject>& /*target*/,
                           glm::vec3 end)
{
    obj = std::move(caster);
    teamManager = skill.teamManager;
    puff = skill.跑步特效;
    damage = skill.伤害量;
    damageType = skill.skillDemageType;
    finalPos = end;
    hb = teamManager ? teamManager->GetHeroBase(obj.get()) : nullptr;
    HeroBase* unit = hb.get();
    if (!unit) {
        End();
        return;
    }
    holder.hold(*unit, UnitHold::kChannel);
    unit->look().setState(kRunningState);
    // Fixed once for the whole run, so the dash does not follow a target that moves away.
    direction = headingTowards(unit->position(), finalPos);
    faceAlong(*unit, direction);
}

void SO_JuLiChongCi::onFrame()
{
    if (ended)
        return;
    HeroBase* unit = hb.get();
    // Anything that clears the caster's isSpellChannel cuts the dash short, as does its death.
    if (!unit || !unit->isSpellChannel || !unit->isLive) {
        End();
        return;
    }
    const float frameTime = HeroBase::frameTime();
    dust.step(puff, *unit->obj, frameTime);
    unit->look().setState(kRunningState);
    // The end point starts five units away and counts as reached within maxRange, 1.5, so an
    // unhindered dash covers about 3.5 units.
    unit->setPosition(unit->position() + direction * frameTime * curMoveSpeed);
    // Arriving ends the dash only after this frame's strikes, so that whoever they hold is let go too.
    bool arrived = Common::比较距离(unit->position(), finalPos, maxRange);
    strike(*unit);
    // Looks one step ahead, so that the run stops before the caster enters a blocked spot.
    const glm::vec3 next = unit->position() + direction * frameTime * curMoveSpeed;
    if (!arrived && Common::IsCoordinateColliding(next)) {
        logInfo("A星撞墙了: ({}, {})", unit->position().x, unit->position().y);
        arrived = true;
    }
    if (arrived)
        End();
}

void SO_JuLiChongCi::strike(HeroBase& unit)
{
    if (!teamManager || !obj)
        return;
    const auto near =
        unitsInArea(*teamManager, *obj, unit.position(), maxRange, AreaReach::PlanarStrict, AreaWho::Living);
    for (const AreaHitUnit& met : near) {
        HeroBase* victim = met.unit.get();
        if (!victim || !met.object || struckAlready(bindHeroList, met.object.get()))
            continue;
        // Noted on first contact, because a victim pushed along with the dash can stay in range
        // for many frames and would otherwise be hit in each.
        bindHeroList.push_back(met.object);
        struck.hold(*victim, UnitHold::kStatic);
        // Breaks off what the victim was channelling; a victim in a dash of its own ends it at its
        // next frame.
        victim->isSpellChannel = false;
        victim->AddBuff(BuffBase::Create_Stun(obj, kDashStun));
        victim->AddBuff(BuffBase::Create_PosControl(obj, kDashPushSeconds, direction, curMoveSpeed));
        victim->BeAttack(obj, damage, damageType, DemageShow朝向::反向攻击者, false);
    }
}

void SO_JuLiChongCi::End()
{
    if (ended)
        return;
    // Set before anything is released: destroying the driver leads back here through onDestroy,
    // and that second call must find nothing to do.
    ended = true;
    if (HeroBase* unit = hb.get())
        unit->isSpellChannel = false;
    holder.releaseAll();
    struck.releaseAll();
    destroyDriver(*this);
}

} // namespace zorvak
