#pragma once

#include "game/core/records/lineup.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak::server {

/// A line-up as players upload it and opponents read it back: for the ladder a `SamllStagePlayerData` for each of
/// the ten rounds of a match, for the tower a `SamllTowerPlayerData` for each floor fought, in the game's own records.
/// The server keeps the uploaded text itself and hands it out verbatim; it checks that text strictly (every key
/// there, of its type, within bounds), and writes its own line-ups as the game does.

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

std::string writeLineup(const std::vector<SamllStagePlayerData>& rounds);
std::string writeLineup(const std::vector<SamllTowerPlayerData>& floors);

/// The map names that a tower floor may name, and those that a ladder record may name.
std::span<const std::string_view> towerMapNames();
std::span<const std::string_view> ladderMapNames();

bool isTowerMap(std::string_view name);

bool isLadderMap(std::string_view name);

/// The map sides, "左" for the left half and "右" for the right.
bool isMapSide(std::string_view side);

} // namespace zorvak::server
