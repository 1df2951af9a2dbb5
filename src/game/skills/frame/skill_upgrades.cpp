/*
 * Holds the replaceable upgrade query and asks it by name.
 */
#include "game/skills/frame/skill_upgrades.h"

namespace zorvak {

SkillUpgradeQuery& skillUpgradeQuery()
{
    static SkillUpgradeQuery query;
    return query;
}

bool hasSkillUpgrade(std::string_view name)
{
    const SkillUpgradeQuery& query = skillUpgradeQuery();
    // An unset std::function throws when called, so it is tested first.
    return query && query(name);
}

} // namespace zorvak
