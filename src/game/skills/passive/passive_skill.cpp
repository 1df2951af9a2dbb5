#include "game/skills/passive/passive_skill.h"

#include <fmt/format.h>

namespace zorvak {

PassiveSkill::PassiveSkill(std::string_view name, SkillActionType actionType)
{
    SkillName = std::string(name);
    skillActionType = actionType;
}

bool PassiveSkill::useSkill(Ref<GameObject> /*caster*/, Ref<GameObject> /*target*/)
{
    return false;
}

void PassiveSkill::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    // Once attached, every passive counts as an attribute skill, the two procs too; their cards keep the proc type.
    skillActionType = SkillActionType::被动属性;
    InitSkillLV();
    if (heroBase)
        applyOnAttach();
}

std::string passiveFrameText(std::string_view sentence)
{
    return fmt::format("被动技能:{}\r\n", sentence);
}

} // namespace zorvak
