#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak::server {

/// A line-up as players upload it and opponents read it back: for the ladder one round for each of the ten rounds of
/// a match, for the tower one floor for each floor fought. The server keeps the uploaded text itself and hands it out
/// verbatim; these records are what it checks in that text and what it writes for its own line-ups.

struct LineupCard {
    std::string name;
    int level = 1;
    bool isSuper = false;
};

struct LineupHero {
    std::string name;
    int level = 0;
    std::vector<LineupCard> cards;
    bool isBoss = false;
    double x = 0;
    double y = 0;
    bool hasFirstEvolution = false;
    bool hasSecondEvolution = false;
};

/// One ladder round or tower floor. The map and the side belong to tower floors only.
struct LineupRound {
    std::string mapName;
    std::string side;
    std::vector<LineupHero> heroes;
};

enum class LineupKind { Ladder, Tower };

constexpr int ladderRounds = 10;
constexpr int towerFloors = 5;

/// What a check of an uploaded text found. `problem` is empty for a line-up; `playable` says whether the game can
/// also fight it as an opponent.
struct LineupCheck {
    std::string problem;
    int rounds = 0;
    bool playable = false;
};

LineupCheck checkLineup(std::string_view text, LineupKind kind);

std::string writeLineup(std::span<const LineupRound> rounds, LineupKind kind);

/// The map names that a tower floor may name.
bool isTowerMap(std::string_view name);

/// The map names that a ladder record may name.
bool isLadderMap(std::string_view name);

/// The map sides, "左" for the left half and "右" for the right.
bool isMapSide(std::string_view side);

} // namespace zorvak::server
