#pragma once

namespace zorvak {

class GameHost;
class ScriptDriver;
class VirtualClock;

/// Commands that look past the screen at what the game keeps: `restart` quits the game and starts it again on the
/// same data folder (the preferences are read back from the disk), `expect-pref KEY "TEXT"` and
/// `expect-no-pref KEY "TEXT"` check that a stored preference holds a text or not, and `advance-clock HOURS` moves the
/// calendar on without running the game, as if the player came back later.
void addRecordCommands(ScriptDriver& driver, GameHost& host, VirtualClock& clock);

} // namespace zorvak
