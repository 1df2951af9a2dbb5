/*
 * Each cast puts a new summon beside the caster and sets its strength from a table indexed by the
 * card's level. Init runs the base set-up first and then loads the cooldown for that level.
 * useSkill creates the unit through makeSummon, writes its stats and possible charge, and calls
 * enlist last, so the unit joins its side complete. Earlier summons are left alone.
 */
#include "game/skills/summon/skill_zhao_huan_hao_zhu.h"

#include "game/skills/frame/level_rows.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"

#include <array>

namespace zorvak {
namespace {

struct PorcupineLevel {
    float cdMax;
    int hp;
    int damage;
    bool charges;
};

constexpr std::array<PorcupineLevel, 3> kLevels{{
    {.cdMax = 22, .hp = 450, .damage = 50, .charges = false},
    {.cdMax = 20, .hp = 1200, .damage = 80, .charges = false},
    {.cdMax = 16, .hp = 1800, .damage = 120, .charges = true},
}};

constexpr int kChargeLevel = 2;
constexpr float kSpacing = 2;

} // namespace

Skill_ZhaoHuanHaoZhu::Skill_ZhaoHuanHaoZhu()
{
    SkillName = "召唤豪猪";
    // The level table has no opening cooldown, so InitSkillLV leaves this value alone.
    cdCur = 0.3f;
    召唤动物1 = "Prefabs/Summon/豪猪";
}

void Skill_ZhaoHuanHaoZhu::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

void Skill_ZhaoHuanHaoZhu::InitSkillLV()
{
    if (const PorcupineLevel* row = levelRow(kLevels, skillLv))
        cdMax = row->cdMax;
}

std::string Skill_ZhaoHuanHaoZhu::InfoLV1()
{
    return InfoAutoColor("召唤一只豪猪( 450生命值, 50伤害, 攻击间隔1.5秒)\r\n冷却:22秒; 开场冷却:2秒");
}

std::string Skill_ZhaoHuanHaoZhu::InfoLV2()
{
    return InfoAutoColor("召唤一只豪猪( 1200生命值, 80伤害, 攻击间隔1.5秒)\r\n冷却:20秒; 开场冷却:2秒");
}

std::string Skill_ZhaoHuanHaoZhu::InfoLV3()
{
    return InfoAutoColor(
        "召唤一只野蛮豪猪( 1800生命值, 120伤害, 攻击间隔1.5秒, 2级野蛮冲撞)\r\n冷却:16秒; 开场冷却:2秒");
}

bool Skill_ZhaoHuanHaoZhu::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    // sideStep has length 1 or 0, so the porcupine stands 2 units off, or on the caster's own spot
    // when there is no direction.
    const glm::vec3 at = heroBase->position() + sideStep(*target) * kSpacing;
    fightShow().effectAt(召唤特效, at);
    HeroBase* porcupine = makeSummon(召唤动物1, at, "动物");
    // TryUseSkill has already accepted the cast here, so it counts as used even without a unit.
    if (!porcupine)
        return true;
    porcupine->HeroLv = skillLv;
    // At skillLv 3 this finds the last row: 1800 hit points, 120 damage and the charge. Without a
    // row the unit keeps its template's values.
    if (const PorcupineLevel* row = levelRow(kLevels, skillLv)) {
        porcupine->HpMax = porcupine->Hp = row->hp;
        porcupine->damage = row->damage;
        if (row->charges)
            porcupine->AddPrefabsSkill(冲撞技能, kChargeLevel, false);
    }
    enlist(*porcupine);
    return true;
}

} // namespace zorvak
