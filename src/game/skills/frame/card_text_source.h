#pragma once

// The card texts of the skill classes: what the catalogue shows for each card is what a bare object of the card's
// class says, built with its constructor alone, never initialised and never kept.

#include "game/core/catalogue/card_catalogue.h"

#include <optional>
#include <string_view>

namespace zorvak {

/// The four level texts and the two types of a class, or nothing for a class that is not registered.
std::optional<CardTexts> skillCardTexts(std::string_view className);

/// Fills every card of the catalogue from its class. Call once at start, after the skill classes have registered.
void fillSkillCardTexts();

} // namespace zorvak
