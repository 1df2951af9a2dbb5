#pragma once

// The skill upgrades the player picked during a campaign run, by their names ("暗夜之刃三支箭", "狙击箭击杀刷新" ...).
// The campaign fills the list when a run starts and as upgrades are picked; skills of the player's side read it when
// they are set up. Outside a campaign it is empty.

#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

std::vector<std::string>& chosenSkillUpgrades();

/// Whether the upgrade was picked.
bool hasSkillUpgrade(std::string_view name);

} // namespace zorvak
