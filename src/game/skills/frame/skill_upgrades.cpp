#include "game/skills/frame/skill_upgrades.h"

#include <algorithm>

namespace zorvak {

std::vector<std::string>& chosenSkillUpgrades()
{
    static std::vector<std::string> chosen;
    return chosen;
}

bool hasSkillUpgrade(std::string_view name)
{
    return std::ranges::find(chosenSkillUpgrades(), name) != chosenSkillUpgrades().end();
}

} // namespace zorvak
