#pragma once

namespace zorvak {

class ScriptDriver;

/// `ladder-lineup [HEROES [ROUND [STATE [MAP]]]]`: stands in for a ladder shop round. It picks the first HEROES (3 by
/// default) of the player's own heroes with their own cards at the start of a match, or keeps the line-up of the
/// rounds before; ROUND (1 to 10) and the round state ("P1基地", "最终决战"...) jump to a later round; then it opens
/// the round's fight, on MAP when one is named. Matchmaking must have found the opponent.
/// `ladder-state` prints the player's ladder counters, score, history and whether a line-up was uploaded, as
/// "matches 1 won 0 lost 1 score 980 history 1 last -1 round 9 uploaded no"; `expect-ladder "text"...` fails unless
/// that line holds each text.
void addLadderCommands(ScriptDriver& driver);

} // namespace zorvak
