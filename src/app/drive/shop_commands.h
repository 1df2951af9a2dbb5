#pragma once

namespace zorvak {

class ScriptDriver;

/// `ladder-match`, which sets up a ladder match in the game state for a script that then loads "3Shop";
/// `shop-state`, which prints the run's coins, heroes with their cards, storage box and locks; and `expect-state`,
/// which fails unless that line holds a text.
void addShopCommands(ScriptDriver& driver);

} // namespace zorvak
