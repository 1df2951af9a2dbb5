/*
 * Charges an arrow above the holder, then lets it home in on a randomly chosen enemy. `useSkill`
 * creates the arrow faint and marks both holder and skill as channelling; `onFrame` counts the
 * charge, brightens the arrow and either breaks off or calls `release`. Only then does the arrow
 * get its `SO_JuJiJian` component, so it stands still while charging. The flying arrow follows its
 * enemy, strikes once and reports through `onArrowHit`, where a kill gives cooldown back.
 * Breaking, releasing and destruction each lower the channel flags, or the holder would stay
 * stuck.
 */
#include "game/skills/projectile/sniper_arrow.h"

#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"
#include "game/skills/common/flight.h"
#include "game/skills/frame/level_rows.h"
#include "game/skills/frame/skill_classes.h"
#include "game/skills/frame/skill_upgrades.h"
#include "game/skills/projectile/random_enemy.h"
#include "game/units/buff/buff_base.h"
#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"
#include "platform/random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zorvak {
namespace {

struct SniperRow {
    float cdMax;
    int damage;
};

constexpr std::array kSniperRows{
    SniperRow{.cdMax = 15, .damage = 280},
    SniperRow{.cdMax = 13, .damage = 400},
    SniperRow{.cdMax = 10, .damage = 520},
};

constexpr float kRange = 28;
constexpr float kCastRange = 10000;
constexpr float kShowTime = 0.5f;
constexpr int kTargetDamage = 100;
constexpr float kDefaultCooldown = 14;
constexpr float kStartCooldown = 3;
constexpr std::string_view kKillUpgrade = "狙击箭击杀刷新";
constexpr float kUpgradeRefund = 100;
constexpr int kUpgradeDamage = 120;
/// The arrow gathers a little above the holder, somewhere inside a ball of one unit.
constexpr glm::vec3 kGatherLift{0, 0.4f, 0};
constexpr float kFaintAlpha = 100.0f / 255;
constexpr float kBrightenStep = 50;
constexpr float kBrightenEvery = 0.5f;
constexpr float kFadeDelay = 0.5f;
constexpr float kStunSeconds = 2;
constexpr float kShoveSeconds = 0.5f;
constexpr float kShoveSpeed = 4;
constexpr float kHitEffectSeconds = 2;

const SkillClassRegistration kClass{"Skill_JuJiJian", [] { return std::make_unique<Skill_JuJiJian>(); }};

// Draws points in the cube around the origin and keeps the first that lies in the ball. (1, 1, 0)
// has squared length 2 and is drawn again. The ball fills about 52% of the cube, so two tries are
// enough on average.
glm::vec3 insideUnitBall()
{
    for (;;) {
        const glm::vec3 point{rng().range(-1.0f, 1.0f), rng().range(-1.0f, 1.0f), rng().range(-1.0f, 1.0f)};
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1)
            return point;
    }
}

// Takes the art's original rotation as its base instead of the current one, so turning the arrow a
// second time does not add to the first turn.
void turnTowards(GameObject& arrow, glm::vec3 point, float baseRotation)
{
    arrow.transform().setRotation(baseRotation + headingDegrees(point - arrow.transform().position()));
}

} // namespace

Skill_JuJiJian::Skill_JuJiJian()
{
    SkillName = "狙击箭";
    skillDemageType = DemageType::魔法;
    TargetDamage = kTargetDamage;
    cdMax = kDefaultCooldown;
    rang = kCastRange;
    SkillShowTime = kShowTime;
}

void Skill_JuJiJian::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
    // Must follow `InitSkillLV`, whose level row would overwrite the bonus. At level 1 the damage
    // becomes 280 + 120 = 400.
    if (obj && obj->compareTag("P1") && hasSkillUpgrade(kKillUpgrade)) {
        backCDPer = kUpgradeRefund;
        伤害量 += kUpgradeDamage;
    }
}

void Skill_JuJiJian::InitSkillLV()
{
    子弹存活距离 = kRange;
    if (const SniperRow* row = levelRow(kSniperRows, skillLv)) {
        cdMax = row->cdMax;
        伤害量 = row->damage;
    }
    cdCur = kStartCooldown;
    RondomCurCD();
}

bool Skill_JuJiJian::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!TryUseSkill(caster, target))
        return false;
    cdCur = cdMax;
    // The given target only takes part in the cast check; the arrow's enemy is drawn from all that
    // can be fired at.
    GameObject* enemy = SelectRandomEnemy(teamManager->getCanFireOppoList(*caster));
    // Nobody to aim at: no charge, no channel; the cooldown stays spent.
    if (!enemy || !heroBase)
        return false;
    diren = enemy;
    logInfo("发射");
    子弹obj = world().instantiate(子弹, caster->transform().position() + kGatherLift + insideUnitBall());
    if (!子弹obj)
        return false;
    // Two flags on purpose of control: the holder's can be lowered from outside to interrupt the
    // charge, as the javelin's skewer does, while the skill's own tells `onFrame` that a charge is
    // still running and needs ending.
    heroBase->isSpellChannel = true;
    isSkillSpellChannel = true;
    artRotation_ = 子弹obj->transform().rotation();
    turnTowards(*子弹obj, enemy->transform().position(), artRotation_);
    if (auto* sprite = 子弹obj->get<SpriteRenderer>())
        sprite->color.a = kFaintAlpha;
    logInfo("发射End");
    return true;
}

void Skill_JuJiJian::onFrame()
{
    if (!isSkillSpellChannel)
        return;
    // A dead holder or one whose channel flag was lowered elsewhere loses the charge.
    if (!heroBase || !obj || !heroBase->isSpellChannel || !heroBase->isLive) {
        breakCharge();
        return;
    }
    startTime += HeroBase::frameTime();
    // True on the frame that crosses a multiple of half a second, because the remainder is then no
    // larger than the frame. With frames of 0.2 seconds, 0.4 leaves 0.4 and does nothing, while
    // 0.6 leaves 0.1 and brightens. Counting from zero, the very first frame passes too.
    if (HeroBase::frameTime() >= std::fmod(startTime, kBrightenEvery))
        brighten();
    if (startTime > 光箭凝结时间)
        release();
}

void Skill_JuJiJian::breakCharge()
{
    isSkillSpellChannel = false;
    // A holder that died charging would stand frozen once raised.
    if (heroBase && obj)
        heroBase->isSpellChannel = false;
    if (子弹obj) {
        // The delayed call captures its own reference, not the member, which a later cast may have
        // pointed at a new arrow by then. It is tested again when the delay ends, since the arrow
        // may already be gone.
        Ref<GameObject> arrow = 子弹obj;
        invoke(kFadeDelay, [arrow] {
            if (arrow)
                arrow->destroy();
        });
    }
}

// The colour holds alpha from 0 to 1, but the step is in 255ths: the starting 100 goes to 150,
// then 200, and is capped at 255.
void Skill_JuJiJian::brighten()
{
    auto* sprite = 子弹obj ? 子弹obj->get<SpriteRenderer>() : nullptr;
    if (sprite)
        sprite->color.a = std::clamp(sprite->color.a * 255 + kBrightenStep, 0.0f, 255.0f) / 255;
}

// The flags and the timer are reset before the early return, so the holder is freed even when
// there is nothing left to shoot.
void Skill_JuJiJian::release()
{
    isSkillSpellChannel = false;
    heroBase->isSpellChannel = false;
    startTime = 0;
    // The enemy or the arrow may have been removed while the arrow gathered.
    if (!子弹obj || !diren) {
        if (子弹obj)
            子弹obj->destroy();
        return;
    }
    // The enemy may have moved during the charge, so the arrow is turned to it again before it
    // flies.
    turnTowards(*子弹obj, diren->transform().position(), artRotation_);
    子弹obj->add<SO_JuJiJian>().Setup(*this, obj, diren);
}

// The refund is a percentage of the full cooldown, not of what is left. With `cdMax` 15,
// `backCDPer` 100 and 12 seconds remaining, 12 - 15 gives -3, which is raised to 0.
void Skill_JuJiJian::onArrowHit(bool killed)
{
    if (killed)
        cdCur = std::max(cdCur - cdMax * backCDPer / 100, 0.0f);
}

// Acts only in mid-charge: once released, the arrow flies under its own component and is not
// destroyed here.
void Skill_JuJiJian::onDestroy()
{
    // A skill cleared away mid-charge (between waves) leaves no holder channelling and no arrow behind.
    if (!isSkillSpellChannel)
        return;
    isSkillSpellChannel = false;
    if (heroBase && obj)
        heroBase->isSpellChannel = false;
    if (子弹obj)
        子弹obj->destroy();
}

std::string Skill_JuJiJian::InfoLV1()
{
    return InfoAutoColor("凝聚光箭,1秒后造成280魔法伤害并眩晕2秒\r\n; 冷却:15秒");
}

std::string Skill_JuJiJian::InfoLV2()
{
    return InfoAutoColor("凝聚光箭,1秒后造成400魔法伤害并眩晕2秒\r\n 冷却:13秒");
}

std::string Skill_JuJiJian::InfoLV3()
{
    return InfoAutoColor("凝聚光箭,1秒后造成520魔法伤害并眩晕4秒\r\n 冷却:10秒");
}

// `caster` is dereferenced and must not be null. The flight's range is measured from where the
// caster stands at release.
void SO_JuJiJian::Setup(Skill_JuJiJian& manage, Ref<GameObject> caster, Ref<GameObject> enemy)
{
    logInfo("BigFireObj - Setup");
    logInfo("obj{}", caster->name());
    SkillObject::Setup(manage, caster, std::move(enemy));
    start_position = caster->transform().position();
    logInfo("Setup  originalRotation: {}", transform().rotation());
}

// The aim is taken from the enemy's current position every frame, so the arrow follows it. A chase
// still ends once the arrow is no longer within the skill's range of its start, and that test
// comes before the hit test.
void SO_JuJiJian::onFrame()
{
    auto* skill = dynamic_cast<Skill_JuJiJian*>(skillManage.get());
    HeroBase* enemy = tareObj ? HeroBase::carriedUnit(tareObj.get()) : nullptr;
    // Without its enemy, its caster or its skill the arrow has nothing to hit and nobody to hit for.
    if (!skill || !enemy || !obj) {
        End();
        return;
    }
    const glm::vec3 aim = enemy->position() + fightContext().offset;
    transform().translate(headingTowards(position(), aim) * HeroBase::frameTime() * speed);
    if (!Common::比较距离(position(), start_position, skill->子弹存活距离)) {
        logInfo("子弹超过距离, 销毁");
        End();
        return;
    }
    if (Common::比较距离(position(), aim, maxRange))
        strike(*enemy, aim, *skill);
}

// Life is noted before the blow, so only an enemy that this blow brought down counts as a kill.
// The shove goes on along the arrow's last heading, 0.5 seconds at speed 4, or 2 units.
void SO_JuJiJian::strike(HeroBase& enemy, glm::vec3 aim, const Skill_JuJiJian& skill)
{
    logInfo("命中!!1");
    const bool wasAlive = enemy.isLive;
    enemy.BeAttack(obj, skill.伤害量, DemageType::魔法, DemageShow朝向::反向攻击者, false);
    // `skill` is const here, while the refund changes the cooldown, so the skill is fetched again
    // through the reference the arrow holds.
    if (auto* manage = dynamic_cast<Skill_JuJiJian*>(skillManage.get()))
        manage->onArrowHit(wasAlive && !enemy.isLive);
    const glm::vec3 onwards = headingTowards(position(), aim);
    enemy.AddBuff(BuffBase::Create_Stun(obj, kStunSeconds));
    enemy.AddBuff(BuffBase::Create_PosControl(obj, kShoveSeconds, onwards, kShoveSpeed));
    // The flash sits a unit short of the body's centre, on the side the arrow came from.
    if (!skill.子弹命中效果.empty())
        fightShow().follower(skill.子弹命中效果, enemy.object(), enemy.position() + fightContext().offset - onwards,
                             headingDegrees(aim - position()), kHitEffectSeconds);
    End();
}

} // namespace zorvak
