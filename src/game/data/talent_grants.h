#pragma once

// Which heroes can win a talent as a prize of the versus modes, and which of their two talents. The prize code shuffles
// a fresh list and grants the first talent the player lacks. The heroes are named by hero code; some of them are in
// no catalogue, so code that walks the player's hero records must accept unknown codes.

#include <string>
#include <vector>

namespace zorvak {

struct EvolutionInfo {
    std::string heroNameEnum;
    int evolutionIndex = 1;
};

/// A new list for the tournament's ranking prize.
std::vector<EvolutionInfo> tournamentEvolutions();

/// A new list for the ladder's end-of-match dice; first talents only.
std::vector<EvolutionInfo> ladderEvolutions();

} // namespace zorvak
