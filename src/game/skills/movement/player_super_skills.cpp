/*
 * Keeps one replaceable callback and asks it anew on each call, so a changed record shows at once.
 */
#include "game/skills/movement/player_super_skills.h"

#include <utility>

namespace zorvak {
namespace {

SuperSkillsSource& source()
{
    static SuperSkillsSource source;
    return source;
}

} // namespace

void setPlayerSuperSkills(SuperSkillsSource newSource)
{
    source() = std::move(newSource);
}

const SuperSkill* playerSuperSkills()
{
    return source() ? source()() : nullptr;
}

} // namespace zorvak
