#pragma once

#include "app/drive/script.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace zorvak {

class GameHost;
class VirtualClock;

/// Runs a play script against the real game, on virtual time, as fast as the processor allows: each frame moves the
/// game clock and the world by one step of 1/60 s and then lets outstanding requests finish, so that one seed and one
/// script always give the same run. A failed step stops the run with its line; at the end it prints "faults: N".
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

    /// What a failed step throws.
    struct StepFailure {
        std::string message;
    };
    [[noreturn]] static void fail(std::string message);

private:
    void addBuiltInCommands();

    GameHost& host_;
    VirtualClock& clock_;
    std::map<std::string, Command, std::less<>> commands_;
    bool gameBegun_ = false;
};

/// The command's argument at `index`; the step fails when the script left it out.
const std::string& argumentAt(const ScriptCommand& command, std::size_t index);
/// The command's argument at `index` as a number of seconds, or `fallback` when the script left it out.
float secondsAt(const ScriptCommand& command, std::size_t index, float fallback);

} // namespace zorvak
