#include "game/skills/support/skill_mo_yao.h"

#include "game/skills/frame/level_rows.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"
#include "game/units/skill/passive_skills.h"

#include <array>

namespace zorvak {
namespace {

struct PotionLevel {
    int 回复量;
    int 使用次数;
};

constexpr std::array<PotionLevel, 3> kLevels{{
    {.回复量 = 150, .使用次数 = 1},
    {.回复量 = 350, .使用次数 = 2},
    {.回复量 = 600, .使用次数 = 5},
}};

constexpr int kThresholdPer = 60;
constexpr float kEffectSeconds = 1;

// Also the plain skill that a passive card without a class of its own becomes.
const PassiveSkillRegistration kPotionByName{"Skill_MoYao", [] { return std::make_unique<Skill_MoYao>(); }};

} // namespace

Skill_MoYao::Skill_MoYao()
{
    SkillName = "魔药";
    skillDemageType = DemageType::治疗;
}

void Skill_MoYao::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

void Skill_MoYao::InitSkillLV()
{
    if (const PotionLevel* row = levelRow(kLevels, skillLv)) {
        回复量 = row->回复量;
        使用次数 = row->使用次数;
        cdCur = 0;
    }
    showCount = 使用次数;
}

std::string Skill_MoYao::InfoLV1()
{
    return InfoAutoColor("被动技能: 半血时,对本身造成150治疗(一次)");
}

std::string Skill_MoYao::InfoLV2()
{
    return InfoAutoColor("被动技能: 半血时,对自身造成350治疗(可使用2次,CD:6秒)");
}

std::string Skill_MoYao::InfoLV3()
{
    return InfoAutoColor("被动技能: 半血时,对自身造成600治疗(可用5次,CD:4秒)");
}

bool Skill_MoYao::useSkill(Ref<GameObject>, Ref<GameObject>)
{
    // A plain potion made by name has no object of its own and is never cast, whoever offers it.
    if (!hasObject() || 使用次数 <= 0 || !heroBase)
        return false;
    HeroBase& holder = *heroBase;
    if (holder.Hp < holder.HpMax * kThresholdPer / 100) {
        holder.addHP(回复量);
        --使用次数;
        --showCount;
        fightShow().follower(命中特效, holder.object(), holder.position(), 0, kEffectSeconds);
    }
    return false;
}

} // namespace zorvak
