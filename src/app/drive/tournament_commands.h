#pragma once

namespace zorvak {

class ScriptDriver;

/// `tournament-field OPPONENTS [ROUND [HEARTS]]`: stands in for the tournament's entry and shop. It starts a new
/// tournament with OPPONENTS stored players (0 to 7) of three catalogue heroes each, the player's first three heroes
/// when the run has none, round ROUND (1 by default) and HEARTS hearts for everyone (5 by default), and opens the
/// round scene "4Map_JBS".
/// `tournament-out [COUNT]`: the first COUNT (1 by default) stored players who still have hearts lose them all, as
/// if they had been knocked out in earlier rounds.
/// `tournament-state` prints the tournament in one line, as "round 2 maps 3 side 左 hearts 5 alive 4 out 1 gold 1030";
/// `expect-tournament "text"...` fails unless that line holds each text.
void addTournamentCommands(ScriptDriver& driver);

} // namespace zorvak
