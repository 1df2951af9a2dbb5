#pragma once

// The skill classes of the area, trap and movement families by their class names, for whatever makes skills by
// name: the card catalogue's prototypes, which read a class's texts and types from an object that has only been
// constructed. The names are those the cards and templates use.
// shared helper: merge with frame/ (the registry of skill classes by class name) at integration

#include "game/units/skill/skill_base.h"

#include <memory>
#include <string_view>
#include <vector>

namespace zorvak {

/// A new skill of the named class, constructed only; nullptr for a name of another family.
std::unique_ptr<SkillBase> makeAreaTrapMovementSkill(std::string_view className);
/// Every class name the families answer to.
const std::vector<std::string_view>& areaTrapMovementClassNames();

} // namespace zorvak
