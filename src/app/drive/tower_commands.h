#pragma once

namespace zorvak {

class ScriptDriver;

/// `tower-floor [FLOOR [HEROES]]` stands in for the tower shop: it fetches the tower data for the player's score from
/// the game server, takes the first climb offered for the floor (the tower master on floor 5) as the opponent, gives
/// the run the first HEROES heroes on offer (a run without heroes three when none is named; 0 for a floor that is
/// surely lost), and opens the floor's fight. Floor 1 starts a new climb.
/// `tower-state` prints the climb as "floor 2 recorded 1 score 1001 uploads 0" (the climbs the server
/// took); `expect-tower "text"...` fails
/// unless that line holds each text.
void addTowerCommands(ScriptDriver& driver);

} // namespace zorvak
