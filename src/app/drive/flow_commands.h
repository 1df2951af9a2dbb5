#pragma once

namespace zorvak {

class ScriptDriver;

/// Commands that play a stretch of the game the way a player would, by real taps: `login` goes from a cold start
/// through the store login up to and including the start button.
void addFlowCommands(ScriptDriver& driver);

} // namespace zorvak
