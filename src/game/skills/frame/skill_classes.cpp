/*
 * Keeps a map from class name to maker, filled by registration objects and read by makeSkillClass
 * and skillClassNames.
 */
#include "game/skills/frame/skill_classes.h"

#include <map>

namespace zorvak {
namespace {

std::map<std::string, SkillClassMaker, std::less<>>& makers()
{
    // Built on first use, so registrations running during static initialisation find it ready
    // whatever their order.
    static std::map<std::string, SkillClassMaker, std::less<>> registered;
    return registered;
}

} // namespace

SkillClassRegistration::SkillClassRegistration(std::string_view className, SkillClassMaker maker)
{
    // A second registration of a name replaces the first.
    makers()[std::string(className)] = std::move(maker);
}

std::unique_ptr<SkillBase> makeSkillClass(std::string_view className)
{
    auto found = makers().find(className);
    return found == makers().end() ? nullptr : found->second();
}

std::vector<std::string> skillClassNames()
{
    std::vector<std::string> names;
    for (const auto& [name, maker] : makers())
        names.push_back(name);
    return names;
}

} // namespace zorvak
