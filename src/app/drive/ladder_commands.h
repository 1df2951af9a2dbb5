#pragma once

namespace zorvak {

class ScriptDriver;

/// `ladder-lineup [HEROES]`: stands in for a ladder shop round. It picks the first HEROES (3 by default) of the
/// player's own heroes with their own cards at the start of a match, or keeps the line-up of the rounds before,
/// and opens the round's fight; matchmaking must have found the opponent.
void addLadderCommands(ScriptDriver& driver);

} // namespace zorvak
