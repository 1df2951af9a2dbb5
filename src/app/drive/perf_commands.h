#pragma once

namespace zorvak {

class Screen;
class ScriptDriver;

/// The measuring commands behind `tools/perf`:
/// - `frame-stats start [WIDTH HEIGHT]` draws and shows every frame from now on (in a real window when
///   SDL_VIDEODRIVER names a display, sized to WIDTH by HEIGHT pixels) and times its step, drawing and showing;
/// - `frame-stats stop [FILE]` prints the frame times and the heaviest frame (the most triangles), and writes that
///   frame's batches to FILE for the bare loop (`zorvak-bare-loop`) to send again;
/// - `scene-times ROUNDS [SCENE...]` loads each scene (every registered one unless named) ROUNDS times, each time up
///   to its first frame drawn, and prints the slowest switch per scene and the memory in use after every round.
void addPerfCommands(ScriptDriver& driver, Screen& screen);

} // namespace zorvak
