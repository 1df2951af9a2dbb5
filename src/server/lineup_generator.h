#pragma once

#include "platform/random.h"
#include "server/lineup.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zorvak::server {

/// Makes the computer's line-ups that fill a new database, so that the first players have opponents. A line-up is
/// what a player would field who buys about ten coins of cards a round, on the heroes that every player starts
/// with; the higher the score, the better the player spends and the stronger the heroes' own cards.
struct GeneratedLadder {
    /// The player's name, score and ten rounds.
    StagePlayerData player;
    std::string side;
    std::string mapName;
};

struct GeneratedClimb {
    /// The player's name, score and five floors.
    TowerPlayerData player;
    bool isMaster = false;
};

class LineupGenerator {
public:
    explicit LineupGenerator(std::uint64_t seed) : random_(seed) {}

    GeneratedLadder ladder(int score);

    /// A climb of all five floors; a master climb won the fifth.
    GeneratedClimb climb(int score, bool isMaster);

    /// A player's name such as players choose.
    std::string playerName();

private:
    Random random_;
};

} // namespace zorvak::server
