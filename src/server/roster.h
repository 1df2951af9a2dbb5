#pragma once

#include <span>
#include <string_view>

namespace zorvak::server {

/// What the server knows of the game's heroes and cards: enough to tell whether a stored line-up can be played and
/// to make the computer's line-ups of a new database. It is a copy of a few columns of the game's catalogues and
/// must follow them when heroes or cards are added.

/// A hero that computer-made line-ups field, with the two cards that the hero brings along by itself.
struct RosterHero {
    std::string_view name;
    std::string_view firstCard;
    std::string_view secondCard;
};

/// A card that the shop sells: its price in shop coins and the highest level that merging reaches.
struct RosterCard {
    std::string_view name;
    float price;
    int maxLevel;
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

std::span<const RosterHero> lineupHeroes();
std::span<const RosterCard> shopCards();
std::span<const FusionRecipe> fusionRecipes();

/// A card of the shop by name, or null.
const RosterCard* findShopCard(std::string_view name);

/// The hero names that a fight can place as an opponent.
bool isFightableHero(std::string_view name);

/// Names that the game's card catalogue holds; any other name is played as the catalogue's fallback card.
bool isCatalogueCard(std::string_view name);

} // namespace zorvak::server
