#pragma once

// The card catalogue: every skill card of the game as a template, by card name. The 42 pool cards are what the drawing
// pool and the shops offer; 召唤小熊 is an ordinary card that is never drawn; the special and fusion cards are found by
// name only. The names are the names of the skill enumeration and keys in every record.
//
// A card's texts (levels 0 to 3) and its action and damage types belong to its skill class. The catalogue knows which
// class speaks for each card; `fillCardTexts` asks a text source for them once the skill classes exist.

#include "game/core/catalogue/keyed_table.h"
#include "game/core/catalogue/skill_card.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

/// Answers for a skill class name (such as "Skill_HuoYanChongJi"), or nothing when it does not know the class.
using CardTextSource = std::function<std::optional<CardTexts>(std::string_view skillClass)>;

/// The card every failed card lookup yields.
inline constexpr std::string_view defaultCardName = "火焰冲击";

/// All 62 templates by card name, in entry order (`cardModel_dic`).
const KeyedTable<SkillCardModel>& cardModels();

/// The 43 ordinary card names in entry order (`normalcardModel_dic`): the pool cards, then 召唤小熊.
const std::vector<std::string>& normalCardNames();

/// The 42 pool card names in order (`src_cardModelList`).
const std::vector<std::string>& poolCardNames();

/// The catalogue's name for a card that is also known by another: the short names of four fusion cards, and the
/// older name the stun hammer's skill gives itself. Any other name comes back as it is.
std::string_view canonicalCardName(std::string_view cardName);

/// The template of a card (by either of its names), or after a logged warning the template of 火焰冲击.
std::shared_ptr<const SkillCardModel> findCardModel(std::string_view cardName);

/// The skill class that supplies the texts of a card; empty for a name the catalogue lacks.
std::string_view cardTextClass(std::string_view cardName);

/// Replaces the texts and types of every template with what the source answers for its class. Call it once at start,
/// before any card is made; a class the source does not know keeps the card's texts empty.
void fillCardTexts(const CardTextSource& source);

} // namespace zorvak
