#pragma once

namespace zorvak {

class Screen;
class ScriptDriver;

/// The commands that look at the screen and touch it like a finger: tap, hold, drag, wheel, type, expect, wait-for,
/// dump, shot and monkey.
void addScreenCommands(ScriptDriver& driver, Screen& screen);

} // namespace zorvak
