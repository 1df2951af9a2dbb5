/*
 * Runs a channelled field in two parts: the skill checks the range and spawns the field object,
 * and the component on that object drops the spikes frame by frame. While a field is out, the
 * skill's cooldown holds kWhileRunning; the field puts the normal cooldown back through CallEnd.
 * Setup must come before onStart, which looks up both units from what Setup stored. Both End and
 * the object's destruction lead to release(), whose work is done only once.
 */
#include "game/skills/area/ice_field.h"

#include "engine/scene/world.h"
#include "game/skills/common/area_tick.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/frame/level_rows.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <glm/geometric.hpp>

#include <array>

namespace zorvak {
namespace {

struct FieldLevel {
    int damage;
    float cdMax;
    float cdStart;
};

constexpr std::array<FieldLevel, 3> kFieldLevels{{
    {.damage = 140, .cdMax = 14, .cdStart = 7},
    {.damage = 280, .cdMax = 12, .cdStart = 6},
    {.damage = 580, .cdMax = 10, .cdStart = 5},
}};

constexpr float kSpikeEvery = 1;

} // namespace

BingFengLiChang::BingFengLiChang()
{
    SkillName = "冰封立场";
    skillDemageType = DemageType::魔法;
    isSustainSkill = true;
    cdMax = 10;
    rang = 3;
    SkillShowTime = 0.5f;
}

void BingFengLiChang::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(caster, casterUnit);
    obj = caster;
    InitSkillLV();
}

void BingFengLiChang::InitSkillLV()
{
    if (const FieldLevel* row = levelRow(kFieldLevels, skillLv)) {
        冰峰伤害 = row->damage;
        cdMax = row->cdMax;
        cdCur = row->cdStart;
    }
    RondomCurCD();
}

std::string BingFengLiChang::InfoLV1()
{
    return InfoAutoColor("持续在周边释放冰峰, 可被打断, 每个冰峰造成140魔法伤害\r\n冷却:14秒");
}

std::string BingFengLiChang::InfoLV2()
{
    return InfoAutoColor("持续在周边释放冰峰, 可被打断, 每个冰峰造成280魔法伤害\r\n冷却:12秒");
}

std::string BingFengLiChang::InfoLV3()
{
    return InfoAutoColor("持续在周边释放冰峰, 可被打断, 每个冰峰造成580魔法伤害\r\n冷却:10秒");
}

bool BingFengLiChang::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (beingRemoved(*this))
        return false;
    // A retreating unit casts without a target: nothing to channel at, and the cooldown stays as it is.
    if (cdCur != 0 || !caster || !target)
        return false;
    const glm::vec3 a = caster->transform().position();
    const glm::vec3 b = target->transform().position();
    // Height is ignored and the limit itself is in reach: with rang 3, a target offset by (3, 0,
    // 5) is at distance 3 and can be cast at.
    if (glm::distance(glm::vec2(a.x, a.y), glm::vec2(b.x, b.y)) > rang)
        return false;
    // A cast needs a cooldown of exactly 0, so this value keeps a second field from starting. It
    // is set before the field is created, so that CallEnd on the failure path can overwrite it.
    cdCur = kWhileRunning;
    Ref<GameObject> field = world().instantiate(skillshowObj, a);
    if (!field) {
        CallEnd();
        return true;
    }
    SO_BingFengLiChang* running = field->get<SO_BingFengLiChang>();
    // Adds the component only when the template did not bring one, so the object does not end up
    // with two.
    if (!running)
        running = &field->add<SO_BingFengLiChang>();
    running->Setup(*this, caster, target);
    return true;
}

void SO_BingFengLiChang::Setup(BingFengLiChang& skill, Ref<GameObject> caster, Ref<GameObject> target)
{
    // The field refers to the skill instead of copying its values: range, damage and hit radius
    // are read afresh for each spike.
    skillManage = skill;
    teamManager = skill.teamManager;
    obj = std::move(caster);
    tareObj = std::move(target);
}

void SO_BingFengLiChang::onStart()
{
    // Without a team manager both units stay null, and the first frame ends the field.
    hb = teamManager ? teamManager->GetHeroBase(obj.get()) : nullptr;
    tare_hb = teamManager ? teamManager->GetHeroBase(tareObj.get()) : nullptr;
    if (HeroBase* holder = hb.get()) {
        hold_.hold(*holder, UnitHold::kChannel);
        holder->look().setState(kChannelState);
    }
}

void SO_BingFengLiChang::onFrame()
{
    if (ended_)
        return;
    const float frameTime = HeroBase::frameTime();
    timer += frameTime;
    sumTimer += frameTime;
    HeroBase* holder = hb.get();
    HeroBase* target = tare_hb.get();
    // Tested before the spike, so no spike falls in the frame that ends the channel, including the
    // one that reaches eight seconds.
    if (!holder || !holder->isSpellChannel || !tareObj || !target || !target->isLive || sumTimer >= kLongest) {
        End();
        return;
    }
    // The timer starts at 0, so the first frame already drops a spike. Subtracting the interval
    // keeps the remainder: with frames of 0.25 seconds, spikes fall at 0.25, 1, 2 and so on up to
    // 7, eight in all. A long frame drops one spike, and the following frames catch up.
    if (timer >= 0) {
        timer -= kSpikeEvery;
        dropSpike(*holder);
    }
}

void SO_BingFengLiChang::dropSpike(HeroBase& holder)
{
    BingFengLiChang* skill = skillManage.get();
    if (!skill)
        return;
    const glm::vec3 p = holder.position() + Common::圆形随机点(skill->rang);
    if (Ref<GameObject> spike = world().instantiate(skill->skillBulletObj, p))
        bulletList.push_back(spike);
    // Counts the drop even if no spike object could be created, as the damage below does not
    // depend on that object.
    ++spikesDropped_;
    logInfo(" 冰封路径  obj {}", obj ? obj->name() : std::string());
    const auto struck =
        unitsInArea(*teamManager, *obj, p, skill->冰峰命中判断距离, AreaReach::SpatialInclusive, AreaWho::Living);
    for (const AreaHitUnit& victim : struck) {
        // Fetched through its reference at its turn, so a unit that is gone by then is skipped.
        if (HeroBase* unit = victim.unit.get())
            unit->BeAttack(obj, skill->冰峰伤害, skill->skillDemageType, DemageShow朝向::反向攻击者, false);
    }
}

void SO_BingFengLiChang::End()
{
    if (ended_)
        return;
    // Runs before the destroy, so the release() that onDestroy calls later finds the work done and
    // returns.
    release();
    if (!object().isDestroyPending())
        object().destroy();
}

void SO_BingFengLiChang::release()
{
    if (ended_)
        return;
    // Set before the steps below, so a call that comes back here from one of them returns at once.
    ended_ = true;
    if (BingFengLiChang* skill = skillManage.get())
        skill->CallEnd();
    if (HeroBase* holder = hb.get())
        holder->isSpellChannel = false;
    // Undoes the hold taken in onStart; without this the holder would stay held after the field is
    // gone.
    hold_.releaseAll();
    for (const Ref<GameObject>& spike : bulletList) {
        if (spike)
            spike->destroy();
    }
    bulletList.clear();
}

} // namespace zorvak
