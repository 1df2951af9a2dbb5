/*
 * Shared base for launched objects: Setup stores who cast it and at whom, and the lookups test
 * those handles on each call, since either party may vanish in mid-flight.
 */
#include "game/skills/common/skill_object.h"

#include "game/units/hero/hero_base.h"
#include "game/units/skill/skill_base.h"
#include "game/units/team/map_team_manager.h"

namespace zorvak {

void SkillObject::Setup(SkillBase& skill, Ref<GameObject> caster, Ref<GameObject> target)
{
    skillManage = &skill;
    teamManager = skill.teamManager;
    obj = std::move(caster);
    tareObj = std::move(target);
}

void SkillObject::End()
{
    if (ended_)
        return;
    // Set before destroy, so a second End in the same frame finds the flag and stops.
    ended_ = true;
    object().destroy();
}

HeroBase* SkillObject::casterUnit() const
{
    return obj ? HeroBase::carriedUnit(obj.get()) : nullptr;
}

HeroBase* SkillObject::targetUnit() const
{
    // Goes through the registry, unlike casterUnit, so a target that is no longer listed yields
    // nullptr even while its object exists.
    return tareObj && teamManager ? teamManager->GetHeroBase(tareObj.get()) : nullptr;
}

std::vector<GameObject*> SkillObject::opponents() const
{
    if (!obj || !teamManager)
        return {};
    return teamManager->getCanFireOppoList(*obj);
}

glm::vec3 SkillObject::position() const
{
    return transform().position();
}

bool SkillObject::isRegisteredUnit(const GameObject& unit) const
{
    return teamManager && teamManager->GetHeroBase(&unit) != nullptr;
}

} // namespace zorvak
