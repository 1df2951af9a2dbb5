/*
 * Jumps the holder to a random spot near the centre of the enemies within 10, then brings it back
 * on a timer. The cast does everything up to the bats and leaves its state in fields: the place to
 * return to, one pending blink and a 3 s countdown. The per-frame step does nothing while no blink
 * is pending; otherwise it runs the countdown down and spends the blink on the return.
 */
#include "game/skills/teleport/skill_rh_chuan_s_bian_f.h"

#include "engine/scene/world.h"
#include "game/core/records/player_data.h"
#include "game/skills/common/skill_object.h"
#include "game/skills/support/player_super.h"
#include "game/skills/support/stealth.h"
#include "game/skills/teleport/so_rh_bian_fu_qun.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/random.h"

namespace zorvak {
namespace {

constexpr float kEnemySearch = 10;
constexpr int kMelee = 1;
constexpr float kMeleeSpread = 2;
constexpr float kRangedSpread = 3;
constexpr int kHeal = 150;
constexpr float kAway = 3;
constexpr float kSuperSilence = 1;

// Draws points in the square from -1 to 1 and keeps the first one inside the circle, which spreads
// them evenly over its area. (0.9, 0.9) gives 1.62 and is drawn again; (0.6, 0.7) gives 0.85 and
// is kept.
glm::vec2 randomInUnitCircle()
{
    for (;;) {
        const glm::vec2 point{rng().range(-1.0f, 1.0f), rng().range(-1.0f, 1.0f)};
        if (point.x * point.x + point.y * point.y <= 1)
            return point;
    }
}

} // namespace

Skill_RH_ChuanS_BianF::Skill_RH_ChuanS_BianF()
{
    SkillName = "融合_传送蝙蝠";
}

void Skill_RH_ChuanS_BianF::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
    isSuperSkill = superOnPlayerSide(obj.get(), &SuperSkill::has_Super_RH_ChuanS_BianF, isSuperSkill);
    // Raises 1.8 s to 2.8 s; done before any cast, because the bats copy the value when they are
    // set up.
    if (isSuperSkill)
        禁言时间 += kSuperSilence;
}

void Skill_RH_ChuanS_BianF::InitSkillLV()
{
    cdMax = 10;
    cdCur = 5;
    rang = 15;
    RondomCurCD();
}

std::string Skill_RH_ChuanS_BianF::InfoLV1()
{
    return InfoAutoColor("传送到敌人中心, 同时受到150治疗(可突破血量上限), 3秒隐匿效果 ;并释放蝙蝠群(240魔法伤害) , "
                         "蝙蝠群有2秒沉默效果; 3秒后回到自动回到原点; \r\n冷却:10秒");
}

std::string Skill_RH_ChuanS_BianF::InfoLV2()
{
    return "融合技能: 无法升级";
}

std::string Skill_RH_ChuanS_BianF::InfoLV3()
{
    return InfoAutoColor("融合技能: 无法升级");
}

bool Skill_RH_ChuanS_BianF::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    SkillLog(fmt::format("技能释放开始 禁言时间:{}", 禁言时间));
    HeroBase& holder = *heroBase;
    std::vector<GameObject*> enemies =
        teamManager->getOppoListByRang(holder.object().tag(), holder.object(), kEnemySearch);
    // Without enemies there is no centre to jump to, so the cast stops before stealth, heal and
    // blink.
    if (enemies.empty())
        return false;
    const glm::vec2 centre = Common::GetEnemyListCentroid(&enemies);
    const glm::vec2 offset = randomInUnitCircle() * (holder.heroAttackType == kMelee ? kMeleeSpread : kRangedSpread);
    fadeStealth(holder, SkillShowTime, 隐匿持续时间);
    raiseHpUncapped(holder, kHeal);
    // Must be saved before the blink, which overwrites the holder's position.
    闪烁原点 = holder.position();
    SkillLog(fmt::format("闪烁原点 {} {}", 闪烁原点.x, 闪烁原点.y));
    blinkTo(holder, {centre.x + offset.x, centre.y + offset.y, 0}, effects);
    // Comes after the jump, because both the bats' reach of 6 and their launch point are taken
    // from where the holder now stands.
    releaseBats(holder);
    冷却剩余时间 = kAway;
    闪烁点数 = 1;
    技能冷却中 = true;
    SkillLog("技能释放完毕");
    return true;
}

void Skill_RH_ChuanS_BianF::releaseBats(HeroBase& holder)
{
    for (GameObject* enemy : teamManager->getCanFireOppoList(holder.object())) {
        if (!Common::比较距离(enemy, &holder.object(), 蝙蝠施法距离))
            continue;
        launch<SORH_BianFuQun>(子弹_蝙蝠, holder.position(), *this, obj, *enemy);
    }
}

void Skill_RH_ChuanS_BianF::onFrame()
{
    if (闪烁点数 <= 0)
        return;
    if (技能冷却中) {
        冷却剩余时间 -= HeroBase::frameTime();
        if (冷却剩余时间 <= 0)
            技能冷却中 = false;
    }
    if (技能冷却中)
        return;
    // Spent before the blink, so one cast gives one return; the countdown set again below then has
    // no blink left to release.
    --闪烁点数;
    // The way back runs whether or not the holder still lives; a holder that is gone has nowhere to return.
    if (obj && heroBase)
        blinkTo(*heroBase, 闪烁原点, effects);
    技能冷却中 = true;
    冷却剩余时间 = 冷却时间;
}

} // namespace zorvak
