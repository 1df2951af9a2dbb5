#pragma once

// Passive skills are made by class name, with no object of their own, when a unit receives a passive card. The
// skill classes register a maker under their class name; the unit asks for one by the name its card rule gives.

#include "game/units/skill/skill_base.h"

#include <functional>
#include <memory>
#include <string_view>

namespace zorvak {

using PassiveSkillMaker = std::function<std::unique_ptr<SkillBase>()>;

struct PassiveSkillRegistration {
    PassiveSkillRegistration(std::string_view className, PassiveSkillMaker maker);
};

/// A new skill of the class, or nullptr when no such class is registered.
std::unique_ptr<SkillBase> makePassiveSkill(std::string_view className);

/// The class a passive card becomes, by the card's skill name and action type; empty for a card that adds none.
std::string_view passiveClassOf(std::string_view skillName, SkillActionType actionType);

} // namespace zorvak
