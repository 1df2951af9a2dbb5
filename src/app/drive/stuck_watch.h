#pragma once

#include <cstdint>
#include <string>

namespace zorvak {

/// Watches the running game for a screen without a way out and reports one as a fault. The game has a way out as
/// long as, within a stretch of real time (so a paused fight counts too), one of these happens: something on the
/// screen can be pressed (a control of the screen's dump that nothing covers), the scene changes, or a fight runs
/// (a live unit on the field and the clock not stopped). A screen that shows none of these for the whole stretch
/// holds the player with no button to press and nothing to wait for.
class StuckWatch {
public:
    /// How long a screen may hold the player without a way out; long enough for any animation, toast or judged
    /// stand-off of the game, short for a player looking at a frozen screen.
    static constexpr double kStretchSeconds = 30;

    /// Looks at the game after a frame; `realTime` is the world's real clock.
    void afterFrame(double realTime);

private:
    bool hasWayOut() const;

    std::string scene_;
    double lastWayOut_ = 0;
    double nextLook_ = 0;
    bool reported_ = false;
};

} // namespace zorvak
