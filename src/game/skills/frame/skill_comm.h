#pragma once

// Which cards come in their super form: three cards are super when the player has bought that form. The versus
// fight set-up stores the answer in the card just before it attaches it.

#include "game/core/catalogue/skill_card.h"

namespace zorvak {

class SkillComm {
public:
    static bool getSkillSuper(const SkillCard& sc);
};

} // namespace zorvak
