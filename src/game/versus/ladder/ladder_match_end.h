#pragma once

// What the end of a ladder match does to the player's record, apart from the screens that show it: the match is
// counted, the score moves by 20 (after the 3 points that the match end hands back of those the shop took at round
// 1), gold is paid by result, a dice of 1 to 100 pays a bonus, and the match goes first into the local history.

#include "game/core/records/ladder_history.h"
#include "game/core/records/player_data.h"
#include "platform/random.h"

#include <string>

namespace zorvak {

inline constexpr int kLadderScoreStep = 20;
inline constexpr int kLadderScoreBack = 3;
inline constexpr int kDrawGold = 50;
inline constexpr int kWinGold = 5;

/// The end panel's two texts.
struct MatchEndTexts {
    std::string result;
    std::string info;
};

/// Counts the match and pays its result (-1, 1 or 100) into the record; the texts show the score and gold from
/// before the result's own change.
MatchEndTexts payMatchEnd(PlayerData& record, int result);

/// One throw of the dice and what it pays.
struct DiceRoll {
    int points = 0;
    int gold = 0;
    /// 81 and more: a tournament ticket.
    bool ticket = false;
    /// 98 and more: a talent besides.
    bool talent = false;
};

DiceRoll diceRoll(int points);

/// Pays a throw into the record and answers the panel's text; a talent is drawn from `source`.
std::string payDice(PlayerData& record, const DiceRoll& roll, Random& source);

/// Gives the first ladder talent, in shuffled order, whose hero has no first talent yet; 50 gold when all are owned.
/// Answers what was given.
std::string grantLadderTalent(PlayerData& record, Random& source);

/// The match goes first into the history.
void addToHistory(LadderHis& history, LadderResult result);

} // namespace zorvak
