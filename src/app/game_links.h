#pragma once

namespace zorvak {

/// Connects the hooks that lower folders leave for the game state: the card texts of the skill classes, the unit
/// classes' view of the player's hero records and the hint line they speak through. Called once at start.
void linkGameState();

} // namespace zorvak
