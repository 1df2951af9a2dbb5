/*
 * Moves units along straight lines and hits what they pass, in three skills of one shape: useSkill
 * checks the cast and adds a driver to a spawned object, Setup locks the moving unit's channel and
 * sets a direction, onFrame advances the unit, and End releases it. The charge renews its heading
 * as it runs, the dash makes for a fixed point, and the kick moves the enemy instead of the
 * caster. Each driver's bindHeroList keeps a unit from being struck twice in one cast. Clearing
 * isSpellChannel on the moving unit stops its driver at the next frame.
 */
#include "game/skills/movement/charges.h"

#include "engine/scene/world.h"
#include "game/skills/common/area_tick.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/frame/level_rows.h"
#include "game/skills/support/player_super.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>

namespace zorvak {
namespace {

constexpr int kRunningState = unit_state::kRunning;
constexpr float kChargeStartSpeed = 5;
constexpr float kChargeSpeedStep = 0.2f;
constexpr float kChargeTopSpeed = 6;
constexpr int kReaimEveryFrames = 15;
constexpr float kHitEffectSeconds = 0.5f;
constexpr float kWayStun = 2;
constexpr float kWayPushSeconds = 0.6f;
constexpr float kWayPushFactor = 0.6f;
constexpr float kImpactReachFactor = 0.25f;
constexpr float kImpactStun = 1.5f;
constexpr float kImpactPushSeconds = 1;
constexpr float kImpactPushFactor = 0.9f;
constexpr Color kGoldTint{1, 0.843f, 0, 1};
constexpr float kDashStun = 2;
constexpr float kDashPushSeconds = 1;
constexpr float kKickSpeed = 5;
constexpr float kKickPushSeconds = 0.5f;
constexpr float kChargeRange = 999;
constexpr float kDashRange = 5;

struct DashLevel {
    int damage;
    float cdMax;
    float cdStart;
};

// One row per level, lowest first. Damage and cooldown are also written out in the dash's InfoLV
// texts (260 and 12 for level 2), so a change here needs the same change there.
constexpr std::array<DashLevel, 3> kDashLevels{{
    {.damage = 100, .cdMax = 14, .cdStart = 10.5f},
    {.damage = 260, .cdMax = 12, .cdStart = 6},
    {.damage = 660, .cdMax = 8, .cdStart = 2},
}};

constexpr std::string_view kChargeText2 =
    "发起加速冲锋,造成3倍基本伤害并2秒眩晕(冲锋途中能撞开敌人并造成2倍伤害)\r\n冷却:10秒";
constexpr std::string_view kChargeText3 =
    "发起加速冲锋,造成4倍基本伤害并2秒眩晕(冲锋途中能撞开敌人并造成2倍伤害)\r\n冷却:8秒";

void face(HeroBase& unit, glm::vec3 direction)
{
    unit.look().setFlipX(!(direction.x > 0));
}

// Compares object addresses, so separate references to one object count as the same entry.
bool bound(const std::vector<Ref<GameObject>>& list, const GameObject* object)
{
    return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r.get() == object; });
}

/// A driver's end may come from the destruction of its object: that one is already on its way.
void destroyDriver(Behaviour& driver)
{
    if (!driver.object().isDestroyPending())
        driver.object().destroy();
}

} // namespace

Ref<GameObject> spawnDriverObject(const std::string& nullObj)
{
    if (nullObj.empty())
        return Ref<GameObject>(world().createObject("driver"));
    // The origin will do for a place, since the drivers move and measure by their units' positions
    // and not by that of their own object.
    return world().instantiate(nullObj, glm::vec3(0, 0, 0));
}

// Either mark is enough on its own, the flag or the unit type.
bool staysPut(const HeroBase& unit)
{
    return unit.isBuild || unit.heroType == HeroType::建筑;
}

// --- The charge

Skill_YeManChongZhuang::Skill_YeManChongZhuang()
{
    kwList = {"冲撞", "持续", "倍伤", "晕眩"};
    SkillName = "野蛮冲撞";
    skillDemageType = DemageType::物理;
    cdMax = 12;
    cdCur = 6;
    rang = kChargeRange;
    SkillShowTime = 0.5f;
}

void Skill_YeManChongZhuang::onCreate()
{
    logInfo("野蛮冲撞 created");
    InitSkillLV();
}

// Runs from onCreate, so the constructor's cooldown of 12 and first wait of 6 give way to 10 and
// 2.
void Skill_YeManChongZhuang::InitSkillLV()
{
    // Every card level charges with these: the values are set when the copy is made, before its level is known.
    撞击倍数 = 2;
    沿途倍数 = 2;
    cdMax = 10;
    cdCur = 2;
    RondomCurCD();
}

void Skill_YeManChongZhuang::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    isSuperSkill = superOnPlayerSide(obj.get(), &SuperSkill::has_Super_YeManChongZhuang, isSuperSkill);
}

std::string Skill_YeManChongZhuang::InfoLV1()
{
    return InfoAutoColor("发起加速冲锋,造成2倍基本伤害并2秒眩晕(冲锋途中能撞开敌人并造成2倍伤害)\r\n冷却:12秒");
}

std::string Skill_YeManChongZhuang::InfoLV2()
{
    return InfoAutoColor(kChargeText2);
}

std::string Skill_YeManChongZhuang::InfoLV3()
{
    return InfoAutoColor(kChargeText3);
}

bool Skill_YeManChongZhuang::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (beingRemoved(*this))
        return false;
    if (!TryUseSkill(caster, target) || !heroBase)
        return false;
    GameObject* farthest = Common::最远敌人(*caster, *heroBase, kChargeRange);
    if (!farthest)
        return false;
    Ref<GameObject> driver = spawnDriverObject(nullObj);
    if (!driver)
        return false;
    driver->add<SO_YeManChongZhuang>().Setup(*this, caster, Ref<GameObject>(farthest));
    return true;
}

void SO_YeManChongZhuang::Setup(Skill_YeManChongZhuang& skill, Ref<GameObject> caster, Ref<GameObject> target)
{
    // A copy by value: later changes to the skill's factors or effects do not reach a charge under
    // way. The holder's damage is different, as it is read afresh at each strike.
    ChargeRun run = chargeRunOf(skill);
    run.golden = skill.skillLv >= 2 && skill.isSuperSkill;
    ChargeDriver::Setup(skill.teamManager, std::move(caster), std::move(target), std::move(run));
}

void ChargeDriver::Setup(MapTeamManager* registry, Ref<GameObject> caster, Ref<GameObject> target, ChargeRun run)
{
    obj = std::move(caster);
    tareObj = std::move(target);
    teamManager = registry;
    run_ = std::move(run);
    hb = HeroBase::carriedUnit(obj.get());
    // With a registry the target must be known to it. Without one the object's own unit serves,
    // but strikeOnTheWay then does nothing and only the impact can land.
    tare_hb = teamManager ? teamManager->GetHeroBase(tareObj.get()) : HeroBase::carriedUnit(tareObj.get());
    curMoveSpeed = run_.startSpeed;
    HeroBase* holder = hb.get();
    HeroBase* aimed = tare_hb.get();
    // End paints ownColor_ back even when the target turns out to be missing, so the colour has to
    // be known before that exit.
    if (holder)
        ownColor_ = holder->look().currentColor();
    if (!holder || !aimed) {
        End();
        return;
    }
    hold.hold(*holder, UnitHold::kChannel);
    if (run_.golden) {
        holder->is控制免疫 = true;
        holder->look().setColor(kGoldTint);
    }
    aim(*holder, *aimed);
    if (run_.dashAnimation && holder->hasSkeleton())
        holder->Skel_PlayDash();
    else
        holder->look().setState(kRunningState);
}

void ChargeDriver::aim(HeroBase& holder, const HeroBase& target)
{
    direction = headingTowards(holder.position(), target.position());
    face(holder, direction);
}

// The order of the steps matters: guards, heading, speed, move, sweep, impact. Distance to the
// target is measured after the move, so the blow falls in the same frame that brings the runner
// within reach.
void ChargeDriver::onFrame()
{
    if (ended)
        return;
    HeroBase* holder = hb.get();
    if (!holder || !holder->isSpellChannel || !holder->isLive) {
        logInfo("被打断 - 1");
        End();
        return;
    }
    HeroBase* target = tare_hb.get();
    if (!target || !tareObj || !target->isLive) {
        logInfo("被打断 - 2");
        End();
        return;
    }
    ++updateIndex;
    // Frame 1 aims again right after Setup, then 16, 31 and so on; a target that sidesteps is
    // followed only from the next of these.
    if (updateIndex % kReaimEveryFrames == 1)
        aim(*holder, *target);
    const float frameTime = HeroBase::frameTime();
    const int puffs = dust.step(run_.puff, *holder->obj, frameTime, &smokeObjects);
    for (int i = 0; i < puffs; ++i)
        curMoveSpeed = std::min(curMoveSpeed + kChargeSpeedStep, kChargeTopSpeed);
    holder->look().setState(kRunningState);
    // Scaled by frame time, so the pace does not depend on the frame rate: at speed 5 a frame of
    // 0.02 s moves the runner 0.1 units.
    holder->setPosition(holder->position() + direction * frameTime * curMoveSpeed);
    strikeOnTheWay(*holder, *target);
    if (ended || !tare_hb)
        return;
    if (glm::distance(holder->position(), target->position()) <= maxRange * kImpactReachFactor)
        impact(*holder, *target);
}

void ChargeDriver::strikeOnTheWay(HeroBase& holder, const HeroBase& target)
{
    if (!teamManager)
        return;
    const auto near =
        unitsInArea(*teamManager, *obj, holder.position(), maxRange, AreaReach::SpatialInclusive, AreaWho::Living);
    for (const AreaHitUnit& met : near) {
        HeroBase* unit = met.unit.get();
        if (!unit || !met.object || unit == &target || bound(bindHeroList, met.object.get()))
            continue;
        showHitEffect(run_.hitEffect, *unit, kHitEffectSeconds);
        // Entered before the blow, so the unit already counts as struck while BeAttack and the
        // buffs take effect.
        bindHeroList.push_back(met.object);
        const int amount = static_cast<int>(run_.wayFactor * static_cast<float>(holder.damage));
        unit->BeAttack(obj, amount, run_.damageType, DemageShow朝向::反向攻击者, false);
        unit->AddBuff(BuffBase::Create_Stun(obj, kWayStun));
        const glm::vec3 away = headingTowards(holder.position(), unit->position());
        logInfo("  buff.controlDirection ({}, {}, {})", away.x, away.y, away.z);
        logInfo("   buff.controlMoveSpeed {}", curMoveSpeed * run_.wayPushShare);
        // The push follows the speed of the moment: with the default share of 0.6 it is 3 at speed
        // 5 and 3.6 at speed 6. Unless wayPushFromRunner is set it names no source, although the
        // stun and the damage still name the runner.
        unit->AddBuff(BuffBase::Create_PosControl(run_.wayPushFromRunner ? obj : nullptr, run_.wayPushSeconds, away,
                                                  curMoveSpeed * run_.wayPushShare));
    }
}

void ChargeDriver::impact(HeroBase& holder, HeroBase& target)
{
    showHitEffect(run_.hitEffect, target, kHitEffectSeconds);
    target.AddBuff(BuffBase::Create_Stun(obj, kImpactStun));
    const glm::vec3 away = headingTowards(holder.position(), target.position());
    // Harder than the push on the way: 4.5 at speed 5, 5.4 at speed 6, and for a full second.
    target.AddBuff(BuffBase::Create_PosControl(obj, kImpactPushSeconds, away, curMoveSpeed * kImpactPushFactor));
    const int amount = static_cast<int>(run_.impactFactor * static_cast<float>(holder.damage));
    target.BeAttack(obj, amount, run_.damageType, DemageShow朝向::反向攻击者, false);
    // Comes last because it destroys the driver and gives up the holder's channel.
    End();
}

// Reached from Setup, a failed guard in onFrame, impact and onDestroy. The first call does the
// work and later ones return at the flag.
void ChargeDriver::End()
{
    if (ended)
        return;
    ended = true;
    if (HeroBase* holder = hb.get()) {
        holder->is控制免疫 = false;
        // The holder's own colour: a side's tint or a drag warning must survive the gold.
        holder->look().setColor(ownColor_);
        holder->isSpellChannel = false;
    }
    hold.releaseAll();
    for (const Ref<GameObject>& smoke : smokeObjects) {
        // A puff may be gone before the charge is, so each reference is tested first.
        if (smoke)
            smoke->destroy();
    }
    smokeObjects.clear();
    destroyDriver(*this);
}

// --- The dash

Skill_JuLiChongCi::Skill_JuLiChongCi()
{
    kwList = {"冲撞"};
    SkillName = "巨力冲刺";
    skillDemageType = DemageType::物理;
    cdMax = 14;
    rang = 4;
    SkillShowTime = 0.5f;
}

// The level values are filled in here and not at creation, so InitSkillLV works with the skillLv
// the skill has by now. The constructor's range of 4 becomes 5, the same as kDashLength.
void Skill_JuLiChongCi::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
    rang = kDashRange;
}

void Skill_JuLiChongCi::InitSkillLV()
{
    // When no row comes back the fields keep what they held, which is damage 0 and cooldown 14 on
    // a newly constructed skill.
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
    // Set before the driver is spawned: a cast that gets no driver still costs its cooldown and
    // returns true.
    cdCur = cdMax;
    const glm::vec3 from = caster->transform().position();
    // The length is fixed, however near the target is. From (0, 0) with the target at (2, 0) the
    // end point is (5, 0), so the dash carries on past it.
    const glm::vec3 finalPos = from + kDashLength * headingTowards(from, target->transform().position());
    Ref<GameObject> driver = spawnDriverObject(nullObj);
    if (!driver)
        return true;
    driver->add<SO_JuLiChongCi>().Setup(*this, caster, target, finalPos);
    return true;
}

// The target goes unread because its place is already worked into the end point.
void SO_JuLiChongCi::Setup(Skill_JuLiChongCi& skill, Ref<GameObject> caster, Ref<GameObject> /*target*/, glm::vec3 end)
{
    obj = std::move(caster);
    teamManager = skill.teamManager;
    puff = skill.跑步特效;
    damage = skill.伤害量;
    damageType = skill.skillDemageType;
    finalPos = end;
    // The unit is looked up through the registry alone; without a registry or an entry in it the
    // dash ends before anything is held.
    hb = teamManager ? teamManager->GetHeroBase(obj.get()) : nullptr;
    HeroBase* unit = hb.get();
    if (!unit) {
        End();
        return;
    }
    holder.hold(*unit, UnitHold::kChannel);
    unit->look().setState(kRunningState);
    // Worked out once. The dash never re-aims, and strike uses the same vector as the direction of
    // its push.
    direction = headingTowards(unit->position(), finalPos);
    face(*unit, direction);
}

// Arrival is judged with maxRange as the tolerance, so the unit stops short of finalPos: of 5
// units it covers about 3.5, some 0.7 s at speed 5.
void SO_JuLiChongCi::onFrame()
{
    if (ended)
        return;
    HeroBase* unit = hb.get();
    if (!unit || !unit->isSpellChannel || !unit->isLive) {
        End();
        return;
    }
    const float frameTime = HeroBase::frameTime();
    dust.step(puff, *unit->obj, frameTime);
    unit->look().setState(kRunningState);
    unit->setPosition(unit->position() + direction * frameTime * curMoveSpeed);
    // Arriving ends the dash only after this frame's strikes, so that whoever they hold is let go too.
    bool arrived = Common::比较距离(unit->position(), finalPos, maxRange);
    strike(*unit);
    // Looks one more step of the same length ahead. If that place collides, the unit stays where
    // it is now and the dash ends, with this frame's strikes already done.
    const glm::vec3 next = unit->position() + direction * frameTime * curMoveSpeed;
    if (!arrived && Common::IsCoordinateColliding(next)) {
        logInfo("A星撞墙了: ({}, {})", unit->position().x, unit->position().y);
        arrived = true;
    }
    if (arrived)
        End();
}

// The enemy the dash was aimed at gets no special treatment: it is struck like the others if it
// comes within reach. Damage is the level's fixed amount, not a multiple of the holder's own.
void SO_JuLiChongCi::strike(HeroBase& unit)
{
    if (!teamManager || !obj)
        return;
    const auto near =
        unitsInArea(*teamManager, *obj, unit.position(), maxRange, AreaReach::PlanarStrict, AreaWho::Living);
    for (const AreaHitUnit& met : near) {
        HeroBase* victim = met.unit.get();
        if (!victim || !met.object || bound(bindHeroList, met.object.get()))
            continue;
        bindHeroList.push_back(met.object);
        // Kept until End releases struck, however early in the dash the victim was met. The stun
        // is a buff with its own two seconds and can outlast the hold.
        struck.hold(*victim, UnitHold::kStatic);
        // Breaks off what the victim was channelling. If a charge, dash or kick of this kind is
        // moving it, that driver finds the flag cleared in its next frame and ends.
        victim->isSpellChannel = false;
        victim->AddBuff(BuffBase::Create_Stun(obj, kDashStun));
        // Pushed along the dash and at its speed, not away from the runner, so victims travel the
        // same way as the unit that hit them.
        victim->AddBuff(BuffBase::Create_PosControl(obj, kDashPushSeconds, direction, curMoveSpeed));
        victim->BeAttack(obj, damage, damageType, DemageShow朝向::反向攻击者, false);
    }
}

void SO_JuLiChongCi::End()
{
    if (ended)
        return;
    ended = true;
    if (HeroBase* unit = hb.get())
        unit->isSpellChannel = false;
    // The runner and its victims sit in separate holds, and both must be let go here, or units
    // would stay locked after the driver is gone.
    holder.releaseAll();
    struck.releaseAll();
    destroyDriver(*this);
}

// --- The kick

Skill_ZuQiuTi::Skill_ZuQiuTi()
{
    kwList = {"冲撞", "持续", "倍伤", "晕眩"};
    SkillName = "足球踢";
    skillDemageType = DemageType::物理;
    cdMax = 12;
    cdCur = 6;
    rang = 2;
    SkillShowTime = 0.5f;
}

// Cooldown 10 and first wait 2 replace the constructor's 12 and 6; unlike the dash, the kick has
// no table of values by level.
void Skill_ZuQiuTi::onCreate()
{
    logInfo("足球踢 created");
    cdMax = 10;
    cdCur = 2;
    RondomCurCD();
}

void Skill_ZuQiuTi::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    isSuperSkill = superOnPlayerSide(obj.get(), &SuperSkill::has_Super_YeManChongZhuang, isSuperSkill);
}

std::string Skill_ZuQiuTi::InfoLV1()
{
    return InfoAutoColor("足球踢\r\n冷却:12秒");
}

std::string Skill_ZuQiuTi::InfoLV2()
{
    return InfoAutoColor(kChargeText2);
}

std::string Skill_ZuQiuTi::InfoLV3()
{
    return InfoAutoColor(kChargeText3);
}

bool Skill_ZuQiuTi::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (beingRemoved(*this))
        return false;
    if (!TryUseSkill(caster, target))
        return false;
    logInfo("释放足球踢");
    // From here on each path returns true: the cast counts even if the target has no unit, stays
    // put, or no driver can be spawned.
    HeroBase* kicked = teamManager->GetHeroBase(target.get());
    if (!kicked)
        return true;
    // The blow comes before the flight and may kill. The driver is still made then, and its first
    // frame ends it at the isLive test.
    kicked->BeAttack(caster, 伤害量, skillDemageType, DemageShow朝向::反向攻击者, false);
    if (staysPut(*kicked))
        return true;
    Ref<GameObject> driver = spawnDriverObject(nullObj);
    if (driver)
        driver->add<SO_ZuQiuTi>().Setup(*this, caster, target);
    return true;
}

// The roles are turned round compared with the charge: tare_hb, the enemy, is the unit held and
// moved. obj stays the kicker, who gives the direction, is named as the source of damage and
// pushes, and decides who counts as an opponent.
void SO_ZuQiuTi::Setup(Skill_ZuQiuTi& skill, Ref<GameObject> kicker, Ref<GameObject> target)
{
    obj = std::move(kicker);
    tareObj = std::move(target);
    teamManager = skill.teamManager;
    puff = skill.跑步特效;
    damage = skill.伤害量;
    damageType = skill.skillDemageType;
    curMoveSpeed = kKickSpeed;
    tare_hb = teamManager ? teamManager->GetHeroBase(tareObj.get()) : nullptr;
    HeroBase* flyer = tare_hb.get();
    if (!flyer || !obj) {
        End();
        return;
    }
    // Leads from the kicker through the target and is worked out once, so the kicker's later steps
    // do not bend the flight.
    direction = headingTowards(obj->transform().position(), flyer->position());
    hold.hold(*flyer, UnitHold::kChannel);
    flyer->look().setState(kRunningState);
    face(*flyer, direction);
}

void SO_ZuQiuTi::onFrame()
{
    if (ended)
        return;
    HeroBase* flyer = tare_hb.get();
    if (!flyer || !tareObj || !flyer->isSpellChannel || !flyer->isLive || !obj) {
        logInfo("stop! Update");
        End();
        return;
    }
    const float frameTime = HeroBase::frameTime();
    dust.step(puff, *obj, frameTime);
    sumTime += frameTime;
    const glm::vec3 next = flyer->position() + direction * frameTime * curMoveSpeed;
    // Tested before the move, so the flyer is not placed on a colliding spot; that frame ends the
    // flight without another strike.
    if (Common::IsCoordinateColliding(next)) {
        logInfo("A星撞墙了: ({}, {})", obj->transform().position().x, obj->transform().position().y);
        End();
        return;
    }
    if (flyer->hasSkeleton())
        flyer->Skel_PlayFloat();
    else
        flyer->look().setState(kRunningState);
    flyer->setPosition(next);
    logInfo("移动之后 ({}, {})", next.x, next.y);
    // The frame that passes the limit still moves and strikes. With frames of 0.25 s a sum of 1.0
    // goes on and 1.25 ends it: five steps of 1.25 units, 6.25 in all.
    const bool timeUp = sumTime > endTime;
    strike(*obj, *flyer);
    if (timeUp) {
        logInfo("时间到! Update");
        End();
    }
}

void SO_ZuQiuTi::strike(GameObject& kicker, HeroBase& flyer)
{
    if (!teamManager)
        return;
    // Opponents are taken from the kicker's point of view, so the flyer is knocked into its own
    // side and the kicker's allies are left alone.
    for (GameObject* other : teamManager->getLiveOppoList(kicker)) {
        HeroBase* unit = teamManager->GetHeroBase(other);
        // The flyer took its blow in useSkill. At distance zero from itself it would otherwise be
        // struck again in the first frame.
        if (!unit || unit == &flyer || bound(bindHeroList, other))
            continue;
        if (!Common::比较距离(flyer.position(), unit->position(), maxRange))
            continue;
        bindHeroList.emplace_back(other);
        unit->isSpellChannel = false;
        // Victims scatter from the flyer's place, unlike those of the dash, which share one
        // direction. They get a push and the damage but no stun.
        const glm::vec3 away = headingTowards(flyer.position(), unit->position());
        unit->AddBuff(BuffBase::Create_PosControl(obj, kKickPushSeconds, away, curMoveSpeed));
        unit->BeAttack(obj, damage, damageType, DemageShow朝向::反向攻击者, false);
    }
}

void SO_ZuQiuTi::End()
{
    if (ended)
        return;
    // Goes up before the driver is destroyed, so that the call from onDestroy returns at once and
    // the flyer is let go only once.
    ended = true;
    if (HeroBase* flyer = tare_hb.get())
        flyer->isSpellChannel = false;
    hold.releaseAll();
    destroyDriver(*this);
}

} // namespace zorvak
