#pragma once

#include "game/core/catalogue/skill_card.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak::server {

/// What the server knows of the game's heroes and cards: enough to tell whether a stored line-up can be played and
/// to make the computer's line-ups of a new database. Names, prices and top levels come from the game's catalogues
/// and the heroes' own cards from its hero growth table; only the fusion recipes, which the catalogue does not hold,
/// are written down here.

/// A hero that computer-made line-ups field, with the two cards that the hero brings along by itself.
struct RosterHero {
    std::string name;
    std::string firstCard;
    std::string secondCard;
};

/// Two or three level-2 cards that a hero fuses into one product card. Recipes are listed in the order in which the
/// game tries them.
struct FusionRecipe {
    std::string_view first;
    std::string_view second;
    std::string_view third; // empty for a two-card recipe
    std::string_view product;
    int productLevel;
};

using ShopCard = std::shared_ptr<const SkillCardModel>;

/// The heroes that every player starts with.
std::span<const RosterHero> lineupHeroes();

/// The cards that the card shop sells, with their prices (`CardPrice`) and top levels (`LvUpMax`). The list is taken
/// from the catalogue once, so that the game filling in its card texts later never changes it under a server thread.
std::span<const ShopCard> shopCards();

std::span<const FusionRecipe> fusionRecipes();

/// A card of the shop by name, or null.
const SkillCardModel* findShopCard(std::string_view name);

/// The hero names that a fight can place as an opponent: the heroes and monsters of the game's hero catalogue.
bool isFightableHero(std::string_view name);

} // namespace zorvak::server
