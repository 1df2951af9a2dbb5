#pragma once

// What the three summoning cards share: where a summon stands (2 units to the side of its caster, across the line
// to the caster's target), and how a new unit made from a unit template joins its caster's side: named, tagged,
// given the caster's battlefield and registry, marked as a summon, and registered before its first frame.

#include "game/units/skill/skill_base.h"

#include <glm/vec3.hpp>

namespace zorvak {

class SummonSkill : public SkillBase {
public:
    /// The summon's visual at its spawn point; it removes itself.
    std::string 召唤特效 = "Prefabs/SkillObj/召唤特效";
    std::string 召唤动物1;
    int 特效的数量 = 1;

protected:
    SummonSkill();

    /// The unit vector from the caster, square to the line to the target, in the ground plane; zero without one.
    glm::vec3 sideStep(const GameObject& target) const;
    /// A new unit of the caster's side at `at`, named caster tag + `suffix`; nullptr when the template has no unit.
    HeroBase* makeSummon(std::string_view templatePath, glm::vec3 at, std::string_view suffix);
    /// Gives the summon its bar and registers it on its side: the last step of every summon.
    void enlist(HeroBase& summon);
};

} // namespace zorvak
