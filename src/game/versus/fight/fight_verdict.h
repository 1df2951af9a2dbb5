#pragma once

// How a versus fight is judged twice a second of game time, and what a decided round costs. The fight scene reads
// the field into a `FieldCount` and asks `judgeField`; the first rule that applies decides:
//   1. the stand-off draw of the mode (ladder: the final round; replay: both castles stand), when each team is down
//      to one live unit, even if a castle fell in the same half second; the tower's top floor calls two castles
//      standing alone a stand-off too, and scores it as lost;
//   2. the player's castle has fallen: the match is lost; 3. the opponent's castle has fallen: the match is won;
//   4. a wiped team ends the round; both wiped at once is a won round.

#include <optional>
#include <string_view>

namespace zorvak {

enum class FightVerdict { RoundLost, RoundWon, MatchLost, MatchWon, Draw };

/// Which stand-off ends a fight as a draw.
enum class DrawRule {
    /// The tower: no draw at all.
    None,
    /// The ladder: in round 10.
    FinalRound,
    /// The replay: whenever both castles stand on the field.
    BothCastles,
    /// The tower's top floor: both castles stand alone, and castles never attack.
    CastlesAlone,
};

/// What the judge sees of the field.
struct FieldCount {
    int playerLive = 0;
    int opponentLive = 0;
    bool playerCastle = false;
    bool playerCastleDown = false;
    bool opponentCastle = false;
    bool opponentCastleDown = false;
    bool finalRound = false;
};

std::optional<FightVerdict> judgeField(const FieldCount& field, DrawRule rule);

bool endsMatch(FightVerdict verdict);
bool playerWon(FightVerdict verdict);
/// The result from the player's view: -1 lost, 1 won, 100 draw.
int resultOf(FightVerdict verdict);

/// The hearts a side loses in a round it lost, by the winners still standing.
int heartLoss(int survivors);

/// The rating of a round by the winners still standing.
std::string_view roundRating(bool won, int survivors);

} // namespace zorvak
