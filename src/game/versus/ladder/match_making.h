#pragma once

// The choices matchmaking makes about a found opponent: which half of the map the player fights on, and on which
// map. The player stands opposite the side the stored line-up was recorded on; older records say "P1" (the left)
// or nothing, and an empty side is a coin toss. New players mostly fight on the green arena, which is the easiest
// map to read.

#include <optional>
#include <string>
#include <string_view>

namespace zorvak {

inline constexpr std::string_view kNewMap = "新地图";
inline constexpr int kNewMapChance = 40;
inline constexpr int kBeginnerNewMapChance = 50;
inline constexpr int kBeginnerMatches = 2;

/// The player's side for a record's `PlayPos`; nothing when the record has no such key. `coin` decides an empty one.
std::string playerSideFor(const std::optional<std::string>& playPos, bool coin);

/// The rolls of the map choice, each a percent roll already made.
struct MapRolls {
    bool anyPlayer = false;
    bool beginner = false;
};

/// The map the match is fought on: the arena by the rolls, always for a first match, else the record's own.
std::string matchMapName(const std::string& recordMap, int ladderCount, MapRolls rolls);

/// Whether the record's first hero of round 1 stands on the other half than its side says (a record to report).
bool sideMismatch(std::string_view playPos, float firstHeroX);

} // namespace zorvak
