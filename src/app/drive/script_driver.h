#pragma once

#include "app/drive/script.h"
#include "app/drive/stuck_watch.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace zorvak {

class GameHost;
class VirtualClock;

/// Runs a play script against the real game, on virtual time, as fast as the processor allows: each frame moves the
/// game clock and the world by one step of 1/60 s and then lets outstanding requests finish, so that one seed and one
/// script always give the same run. A failed step stops the run with its line; at the end it prints "faults: N", and
/// on standard error the game time the run covered. A screen without a way out (`StuckWatch`) is a fault.
class ScriptDriver {
public:
    ScriptDriver(GameHost& host, VirtualClock& clock);

    /// Runs the whole script and answers the exit code: 0 when every step passed and no fault was counted.
    int run(const ScriptParse& script);

    /// Adds or replaces a command; later layers add their own (login, autoplay, sheet).
    using Command = std::function<void(const ScriptCommand&)>;
    void addCommand(std::string verb, Command command);

    /// Runs one command as if it stood in the script; its failure is the caller's.
    void run(const ScriptCommand& command);
    /// Whether a text is shown on the screen now.
    bool isShown(const std::string& text) const;

    /// Steps the game by whole frames.
    void stepFrames(int frames);
    void stepSeconds(float seconds);
    /// Steps until the condition holds; false when `seconds` of game time went by first.
    bool stepUntil(const std::function<bool()>& condition, float seconds);

    /// Called after every frame's step with the seconds the step took, or nothing; the frame measurements draw each
    /// frame through it.
    using FrameHook = std::function<void(double stepSeconds)>;
    void setFrameHook(FrameHook hook) { frameHook_ = std::move(hook); }

    /// The seconds spent so far after steps waiting for the game's requests to the server to be answered. The game
    /// never waits for them within a frame; the driver does, so that scripts are repeatable, and a measurement of
    /// the game's own time leaves this out.
    double requestWaitSeconds() const { return requestWaitSeconds_; }

    /// What a failed step throws.
    struct StepFailure {
        std::string message;
    };
    [[noreturn]] static void fail(std::string message);

private:
    void addBuiltInCommands();
    int finish(int code, int faultsBefore) const;

    GameHost& host_;
    VirtualClock& clock_;
    std::map<std::string, Command, std::less<>> commands_;
    bool gameBegun_ = false;
    FrameHook frameHook_;
    StuckWatch stuckWatch_;
    std::int64_t framesStepped_ = 0;
    double requestWaitSeconds_ = 0;
};

/// The command's argument at `index`; the step fails when the script left it out.
const std::string& argumentAt(const ScriptCommand& command, std::size_t index);
/// The command's argument at `index` as a number of seconds, or `fallback` when the script left it out.
float secondsAt(const ScriptCommand& command, std::size_t index, float fallback);

} // namespace zorvak
