#pragma once

// Loading the player record at start-up, wiping all progress, and what every way into the game does first. The
// login scene's buttons call these; they keep the rules in one place whichever button the player presses.

#include "game/core/records/player_data.h"

#include <memory>
#include <string>
#include <string_view>

namespace zorvak {

/// A record made at start-up for a new player: named "玩家", 0 gold and diamonds, 1000 points.
PlayerData newStartRecord();

/// Holds the numbers of a record read from the store text `text` to the ranges the game can use, naming each repair
/// in the log; when it repairs anything, the text is kept aside first (or held on the disk when it cannot be) and
/// the player is told.
void holdStoredRecordToRanges(PlayerData& record, std::string_view text);

/// Reads the record from the preference store into `GameMan::playData`, or makes a new one. A text that cannot be
/// read is copied to a backup file and reported to the player before a new record takes its place; when no copy can
/// be made, the stored text is held for the rest of the run and the player is told that nothing will be saved.
/// Saves nothing.
std::shared_ptr<PlayerData> LoadCurUser_PC();

/// The PC kind's profile: reads the current account's record into `GameMan::playData`, remembers the account for
/// saving and saves. Does nothing on the Android kind. Gives the account name, or "" on Android.
std::string LoadCurUser();

/// Deletes every preference and forgets the badges and ad counts kept in memory (without writing them back), then
/// loads a new record.
void wipeAllProgress();

/// What every way into the game needs first: a record loaded, then the game tables made ready.
void prepareGameStart();

} // namespace zorvak
