#pragma once

// The two halves of a versus map and the two teams on them. The map's sides are "左" (negative x) and "右" (positive
// x); the teams are "P1" (the player's) and "P2". Giants, soldiers and castles are named by map side, so a unit made
// as the left side's ("P1" in its name and tag) belongs to the player only while the player stands left.

#include <string>
#include <string_view>

namespace zorvak::versus_side {

inline constexpr std::string_view kLeft = "左";
inline constexpr std::string_view kRight = "右";
inline constexpr std::string_view kPlayerTag = "P1";
inline constexpr std::string_view kOpponentTag = "P2";

/// "右" for "左" and "左" for anything else: a player whose side is unknown counts as standing left.
std::string_view opposite(std::string_view side);

bool isRight(std::string_view side);

/// `x` moved onto the half of `side`: -|x| on the left, +|x| on the right.
float onSide(float x, std::string_view side);

/// A side-named tag or name seen from the player's team: with the player on the right, "P1" and "P2" swap; any
/// other text stays.
std::string teamOf(std::string_view sideTagged, std::string_view playerSide);

} // namespace zorvak::versus_side
