#include "game/skills/frame/player_super_skills.h"

namespace zorvak {

SuperSkill& playerSuperSkills()
{
    static SuperSkill owned;
    return owned;
}

} // namespace zorvak
