#pragma once

// Which cards come in their super form: three cards are super when the player has bought that form. The versus
// fight set-up stores the answer in the card just before it attaches it.

#include "game/core/catalogue/skill_card.h"

#include <string>
#include <string_view>

namespace zorvak {

class SkillComm {
public:
    static bool getSkillSuper(const SkillCard& sc);
    /// The line that names what a super card adds; empty for a card that is not super or has no super form.
    static std::string getSuperInfo(const SkillCard& sc);
    /// The colour tag of a card's level label ("等级2", "等级3") and of damage kinds.
    static std::string skillInfoColor(std::string_view text);
};

} // namespace zorvak
