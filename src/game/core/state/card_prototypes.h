#pragma once

// Where the card catalogue gets its texts: the skill classes answer for their cards, and the skills folder registers
// that answer here, so that the game state can fill the templates when it is made without knowing the skills.

#include "game/core/catalogue/card_catalogue.h"

namespace zorvak {

void registerCardTextSource(CardTextSource source);
/// The registered source, or an empty function when none is.
const CardTextSource& cardTextSource();

} // namespace zorvak
