#pragma once

// Every skill class the game knows, by class name: the card catalogue builds one of each to read its card texts, and
// a fight builds skills by name where no template carries them. Each class registers its maker beside its code with
// a static `SkillClassRegistration`, so that families never touch a shared list.

#include "game/units/skill/passive_skills.h"
#include "game/units/skill/skill_base.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

using SkillClassMaker = std::function<std::unique_ptr<SkillBase>()>;

struct SkillClassRegistration {
    SkillClassRegistration(std::string_view className, SkillClassMaker maker);
};

/// A new skill of the class with its constructor values only, or nullptr for a class nobody registered.
std::unique_ptr<SkillBase> makeSkillClass(std::string_view className);

/// The registered class names, sorted.
std::vector<std::string> skillClassNames();

/// Registers a class for the catalogue and, for a skill made by card name, for the units' passive list too.
template <class Skill>
struct PassiveClassRegistration {
    explicit PassiveClassRegistration(std::string_view className)
    {
        auto maker = [] { return std::unique_ptr<SkillBase>(std::make_unique<Skill>()); };
        SkillClassRegistration{className, maker};
        PassiveSkillRegistration{className, maker};
    }
};

} // namespace zorvak
