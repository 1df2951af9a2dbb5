#pragma once

namespace zorvak {

class ScriptDriver;

/// Commands for the test that kills the game while it saves. `save-often N` saves the player's record N times, one
/// save a frame, each with one more gold and diamond than the last, and after each frame (when the preferences are
/// committed and the PC profile's file is renamed into place) prints "saved G" on standard error, which is not
/// buffered. `record-sources` prints what each store holds now: "record pref G D" and, on the PC kind with a
/// current profile, "record file G D".
void addSaveCommands(ScriptDriver& driver);

} // namespace zorvak
