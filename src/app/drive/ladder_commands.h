#pragma once

namespace zorvak {

class ScriptDriver;

/// `ladder-lineup [HEROES [ROUND [STATE [MAP]]]]`: stands in for a ladder shop round. It picks the first HEROES (3 by
/// default) of the player's own heroes with their own cards at the start of a match, or keeps the line-up of the
/// rounds before; ROUND (1 to 10) and the round state ("P1基地", "最终决战"...) jump to a later round; then it opens
/// the round's fight, on MAP when one is named. Matchmaking must have found the opponent.
void addLadderCommands(ScriptDriver& driver);

} // namespace zorvak
