/*
 * Summons one or two animals beside the caster, with the level deciding which kind, how many and
 * how tough. Init settles isSuperSkill before InitSkillLV, which reads it to shorten the
 * cooldowns. useSkill then places each animal with makeSummon, adjusts its hit points and passes
 * it to enlist.
 */
#include "game/skills/summon/skill_zhao_huan_dong_wu.h"

#include "game/core/records/player_data.h"
#include "game/skills/frame/level_rows.h"
#include "game/skills/support/player_super.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"

#include <array>

namespace zorvak {
namespace {

struct AnimalLevel {
    float cdMax;
    float cdCur;
    /// 0: the template's own hit points.
    int hp;
    bool twoCrabs;
};

constexpr std::array<AnimalLevel, 3> kLevels{{
    {.cdMax = 20, .cdCur = 15, .hp = 650, .twoCrabs = false},
    {.cdMax = 18, .cdCur = 9, .hp = 1200, .twoCrabs = false},
    {.cdMax = 16, .cdCur = 4, .hp = 0, .twoCrabs = true},
}};

constexpr float kSuperCdMax = 3;
constexpr float kSuperCdCur = 1.5f;
constexpr float kEvolvedHeadStart = 5;
constexpr int kSecondCrabHp = 1800;
constexpr float kSpacing = 2;

} // namespace

Skill_ZhaoHuanDongWu::Skill_ZhaoHuanDongWu()
{
    SkillName = "召唤动物";
    召唤动物1 = "Prefabs/Summon/乌龟";
    召唤动物2 = "Prefabs/Summon/螃蟹";
}

void Skill_ZhaoHuanDongWu::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    isSuperSkill = superOnPlayerSide(obj.get(), &SuperSkill::has_Super_ZhaoHuanDongWu, false);
    InitSkillLV();
}

void Skill_ZhaoHuanDongWu::InitSkillLV()
{
    if (const AnimalLevel* row = levelRow(kLevels, skillLv)) {
        cdMax = row->cdMax;
        cdCur = row->cdCur;
    }
    // Taken off after the row is loaded: at level 1, 20 and 15 become 17 and 13.5.
    if (isSuperSkill) {
        cdMax -= kSuperCdMax;
        cdCur -= kSuperCdCur;
    }
    RondomCurCD();
    // Subtracted after RondomCurCD, so the head start is always the full 5 seconds.
    if (heroBase && heroBase->HeroName == "印第安" && heroBase->HasEvolution1)
        cdCur -= kEvolvedHeadStart;
    SkillLog(fmt::format("{} 召唤动物开场CD:  {}", heroBase ? heroBase->HeroName : "", cdCur));
}

std::string Skill_ZhaoHuanDongWu::InfoLV1()
{
    return InfoAutoColor("召唤一只肉盾乌龟(乌龟: 650生命值, 40伤害, 攻击间隔1.8秒)\r\n冷却:20秒");
}

std::string Skill_ZhaoHuanDongWu::InfoLV2()
{
    return InfoAutoColor("召唤一只螃蟹(螃蟹: 1200生命值, 90伤害, 攻击间隔2秒)\r\n冷却:18秒");
}

std::string Skill_ZhaoHuanDongWu::InfoLV3()
{
    return InfoAutoColor("召唤两只厚血螃蟹(厚血螃蟹: 1800生命值, 90伤害, 攻击间隔2秒)\r\n冷却:16秒");
}

bool Skill_ZhaoHuanDongWu::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    // The holder is tested first, so TryUseSkill is not called for a cast that could not place
    // anything.
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    const AnimalLevel* row = levelRow(kLevels, skillLv);
    const glm::vec3 side = sideStep(*target) * kSpacing;
    // The second crab uses the same offset with the opposite sign, which puts the caster midway
    // between the two.
    const glm::vec3 at = heroBase->position() + side;
    fightShow().effectAt(召唤特效, at);
    const bool crabs = skillLv >= 2;
    if (HeroBase* first = makeSummon(crabs ? 召唤动物2 : 召唤动物1, at, "动物")) {
        // At level 3 the row holds 0, so the first crab keeps its template's hit points; the
        // second is given 1800 outright below.
        if (row && row->hp > 0)
            first->HpMax = first->Hp = row->hp;
        enlist(*first);
    }
    if (row && row->twoCrabs) {
        if (HeroBase* second = makeSummon(召唤动物2, heroBase->position() - side, "动物")) {
            second->InitHpBar(second->object());
            second->Hp = second->HpMax = kSecondCrabHp;
            enlist(*second);
        }
    }
    return true;
}

} // namespace zorvak
