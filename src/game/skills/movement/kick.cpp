/*
 * Strikes one target and turns it into a missile against the units behind it. The cast deals the
 * first blow itself and starts a driver only for a target that can be moved. The driver holds the
 * kicked unit, not the kicker, and pushes it in a straight line until a second has passed, a wall
 * is ahead, or one of the two units is gone. Units it meets are hit in the kicker's name.
 */
#include "game/skills/movement/kick.h"

#include "game/skills/common/flight.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/movement/charge.h"
#include "game/skills/movement/movement_drivers.h"
#include "game/skills/support/player_super.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

namespace zorvak {
namespace {

constexpr int kRunningState = unit_state::kRunning;
constexpr float kKickSpeed = 5;
constexpr float kKickPushSeconds = 0.5f;

} // namespace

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
    HeroBase* kicked = teamManager->GetHeroBase(target.get());
    // The cast has already gone through, so it counts as used even when the target has no unit to
    // strike.
    if (!kicked)
        return true;
    // Comes before the building test, so that a building is hurt although it does not fly.
    kicked->BeAttack(caster, 伤害量, skillDemageType, DemageShow朝向::反向攻击者, false);
    if (staysPut(*kicked))
        return true;
    Ref<GameObject> driver = spawnDriverObject(nullObj);
    if (driver)
        driver->add<SO_ZuQiuTi>().Setup(*this, caster, target);
    return true;
}

void SO_ZuQiuTi::Setup(Skill_ZuQiuTi& skill, Ref<GameObject> kicker, Ref<GameObject> target)
{
    obj = std::move(kicker);
    tareObj = std::move(target);
    teamManager = skill.teamManager;
    puff = skill.跑步特效;
    damage = skill.伤害量;
    damageType = skill.skillDemageType;
    // Replaces the member's default of 6. With endTime at 1 the target flies about five units if
    // nothing stops it.
    curMoveSpeed = kKickSpeed;
    tare_hb = teamManager ? teamManager->GetHeroBase(tareObj.get()) : nullptr;
    HeroBase* flyer = tare_hb.get();
    if (!flyer || !obj) {
        End();
        return;
    }
    // Points from the kicker through the target, so the target flies straight away from the
    // kicker.
    direction = headingTowards(obj->transform().position(), flyer->position());
    hold.hold(*flyer, UnitHold::kChannel);
    flyer->look().setState(kRunningState);
    faceAlong(*flyer, direction);
}

void SO_ZuQiuTi::onFrame()
{
    if (ended)
        return;
    HeroBase* flyer = tare_hb.get();
    // The kicker is needed as well, since the dust and the strikes below use it.
    if (!flyer || !tareObj || !flyer->isSpellChannel || !flyer->isLive || !obj) {
        logInfo("stop! Update");
        End();
        return;
    }
    const float frameTime = HeroBase::frameTime();
    dust.step(puff, *obj, frameTime);
    sumTime += frameTime;
    const glm::vec3 next = flyer->position() + direction * frameTime * curMoveSpeed;
    // Tested before the move, so the flyer stays on its last free spot; nothing is struck in that
    // frame.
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
    const bool timeUp = sumTime > endTime;
    // Strikes before a finished flight ends, so that units reached by the last step are hit too.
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
    for (GameObject* other : teamManager->getLiveOppoList(kicker)) {
        HeroBase* unit = teamManager->GetHeroBase(other);
        // The flyer is itself an opponent of the kicker and took its blow in useSkill, so it is
        // passed over here.
        if (!unit || unit == &flyer || struckAlready(bindHeroList, other))
            continue;
        if (!Common::比较距离(flyer.position(), unit->position(), maxRange))
            continue;
        bindHeroList.emplace_back(other);
        // Also ends a dash or a flight this unit is in, since those stop once the flag is cleared.
        unit->isSpellChannel = false;
        // Each unit is pushed away from the flyer, not along its path, so those on either side are
        // driven apart.
        const glm::vec3 away = headingTowards(flyer.position(), unit->position());
        unit->AddBuff(BuffBase::Create_PosControl(obj, kKickPushSeconds, away, curMoveSpeed));
        unit->BeAttack(obj, damage, damageType, DemageShow朝向::反向攻击者, false);
    }
}

void SO_ZuQiuTi::End()
{
    if (ended)
        return;
    // Guards against the second call that comes from onDestroy once the driver is destroyed below.
    ended = true;
    if (HeroBase* flyer = tare_hb.get())
        flyer->isSpellChannel = false;
    hold.releaseAll();
    destroyDriver(*this);
}

} // namespace zorvak
