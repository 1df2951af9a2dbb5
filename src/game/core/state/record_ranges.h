#pragma once

// The ranges in which the game can use the numbers of a player record. The record reader takes any 32-bit value, but
// the rules add to levels, progress and currencies in plain `int`: a hand-edited or damaged record at the edge of the
// range would wrap ("第-2147483648关") or trip the sanitizers. A record read from the store is held to these ranges
// before play, as a repair that the log names, and the text as it was is kept aside first.

#include <string>
#include <vector>

namespace zorvak {

struct PlayerData;

/// Counts and currencies stay far enough below 2^31 that any sum of rewards the game pays, and any of the game's
/// products of a count with a price or a percentage (up to a hundred), fits.
inline constexpr int kMostOfACount = 9'999'999;
/// A level or a stage number: far above anything the game reaches, far below any product that could overflow.
inline constexpr int kMostOfALevel = 9'999;

/// Holds every number of the record to its range; gives a line for each field that was changed ("gold 2147483647 ->
/// 999999999"), none when all were in range.
std::vector<std::string> holdRecordToRanges(PlayerData& record);

} // namespace zorvak
