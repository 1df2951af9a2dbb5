#pragma once

// The skill upgrades the player picked during a campaign run, by their names ("暗夜之刃三支箭", "狙击箭击杀刷新" ...),
// as the skills of the player's side see them when they are set up. The campaign keeps the picks and answers the
// question through this hook, which it fills once; while nothing fills it, no upgrade is taken.

#include <functional>
#include <string_view>

namespace zorvak {

using SkillUpgradeQuery = std::function<bool(std::string_view name)>;

/// The campaign's answer to "was this upgrade picked in the current run?".
SkillUpgradeQuery& skillUpgradeQuery();

/// Whether the upgrade was picked.
bool hasSkillUpgrade(std::string_view name);

} // namespace zorvak
