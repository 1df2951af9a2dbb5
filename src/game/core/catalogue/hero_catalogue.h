#pragma once

// The hero, monster and squad catalogues. Heroes and monsters are found by their hero-enumeration name
// (`heroModel_dic`, 32 entries), squads by their squad name, which always holds "FM" (`footmanModel_dic`). The hero
// and monster collections list clones of the catalogue's heroes and monsters in table order.
//
// The fixed forest stages and the older chapters field units that neither catalogue holds (角斗士, 美杜莎, ...).
// They have lookup-only models: `findUnitModel` finds them, but they are in no catalogue and no collection.

#include "game/core/catalogue/hero_model.h"
#include "game/core/catalogue/keyed_table.h"

#include <memory>
#include <string_view>
#include <vector>

namespace zorvak {

const KeyedTable<HeroModel>& heroModels();
const KeyedTable<HeroModel>& footmanModels();
const KeyedTable<HeroModel>& lookupOnlyModels();

/// New clones of the catalogue's heroes and of its monsters, in table order.
std::vector<std::shared_ptr<HeroModel>> heroCollection();
std::vector<std::shared_ptr<HeroModel>> monsterCollection();

/// The model a wave's monster name stands for: a name holding "FM" is a squad, any other a hero or monster, or
/// one of the lookup-only units; null when none has it.
std::shared_ptr<const HeroModel> findUnitModel(std::string_view monsterName);

} // namespace zorvak
