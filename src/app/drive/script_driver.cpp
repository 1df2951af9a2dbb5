/*
 * Runs a parsed script by looking up each verb in a map of functions and calling it. Commands move
 * the game only through stepFrames, which begins the game on its first call and then advances the
 * clock, the world and the outstanding requests in a fixed order; stepSeconds and stepUntil are
 * built on it. A failing command throws StepFailure, which `run` on a whole script turns into a
 * message and an exit code. Faults are counted outside the driver, so a run compares the count
 * with the one at its start.
 */
#include "app/drive/script_driver.h"

#include "app/drive/screen.h"
#include "app/game_host.h"
#include "engine/scene/fault.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "platform/http_client.h"
#include "platform/machine.h"
#include "platform/number_text.h"
#include "platform/preference_store.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>

namespace zorvak {
namespace {

constexpr float kDefaultWaitSeconds = 10;
constexpr auto kFrameDuration = std::chrono::microseconds(16'667);

} // namespace

// The fallback stands in only for an argument left out: one that is there but negative or not a
// number fails the step.
float secondsAt(const ScriptCommand& command, std::size_t index, float fallback)
{
    if (index >= command.arguments.size())
        return fallback;
    const auto seconds = parseFloat(command.arguments[index]);
    if (!seconds || *seconds < 0)
        ScriptDriver::fail(fmt::format("\"{}\" is not a number of seconds", command.arguments[index]));
    return *seconds;
}

const std::string& argumentAt(const ScriptCommand& command, std::size_t index)
{
    if (index >= command.arguments.size())
        ScriptDriver::fail(fmt::format("{} needs {} argument(s)", command.verb, index + 1));
    return command.arguments[index];
}

ScriptDriver::ScriptDriver(GameHost& host, VirtualClock& clock) : host_(host), clock_(clock)
{
    addBuiltInCommands();
}

void ScriptDriver::fail(std::string message)
{
    throw StepFailure{std::move(message)};
}

// A verb added again replaces the earlier one. The built-in commands go in from the constructor,
// so a later layer can override them.
void ScriptDriver::addCommand(std::string verb, Command command)
{
    commands_.insert_or_assign(std::move(verb), std::move(command));
}

void ScriptDriver::stepFrames(int frames)
{
    // Begun late, so that commands which step nothing, such as `pref`, can act before the game
    // starts. This runs even for zero frames, and callers use stepFrames(0) for just that.
    if (!gameBegun_) {
        gameBegun_ = true;
        host_.beginGame();
    }
    for (int i = 0; i < frames; ++i) {
        clock_.advance(kFrameDuration);
        const auto start = std::chrono::steady_clock::now();
        host_.step(1.0f / 60.0f);
        const auto stepped = std::chrono::steady_clock::now();
        // Requests are finished between frames, so an answer arrives at the same frame in each
        // run, however slow the server was. The wait is timed apart, and the hook below is given
        // the time of the step alone.
        finishHttpRequests();
        requestWaitSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - stepped).count();
        if (frameHook_)
            frameHook_(std::chrono::duration<double>(stepped - start).count());
        stuckWatch_.afterFrame(world().time().realTime);
        ++framesStepped_;
    }
}

// Rounds to the nearest frame: 0.7 s is 42 frames, and 0.008 s is none.
void ScriptDriver::stepSeconds(float seconds)
{
    stepFrames(static_cast<int>(std::lround(seconds * 60.0f)));
}

bool ScriptDriver::stepUntil(const std::function<bool()>& condition, float seconds)
{
    const int limit = static_cast<int>(std::lround(seconds * 60.0f));
    for (int frame = 0; frame <= limit; ++frame) {
        // Tested before stepping, so a condition that already holds costs no frame. Until the game
        // has begun the condition is not asked, since it may look at a scene that is not there
        // yet; the first step begins the game.
        if (gameBegun_ && condition())
            return true;
        stepFrames(1);
    }
    return condition();
}

void ScriptDriver::addBuiltInCommands()
{
    addCommand("wait", [this](const ScriptCommand& command) { stepSeconds(secondsAt(command, 0, 0)); });
    addCommand("wait-scene", [this](const ScriptCommand& command) {
        const std::string& name = argumentAt(command, 0);
        if (!stepUntil([&] { return world().scene().name() == name; }, secondsAt(command, 1, kDefaultWaitSeconds)))
            fail(fmt::format("scene \"{}\" did not come; the scene is \"{}\"", name, world().scene().name()));
    });
    addCommand("scene", [this](const ScriptCommand& command) {
        const std::string& name = argumentAt(command, 0);
        // Checked before anything is stepped, so a wrong name fails without starting the game.
        if (!findSceneRecipe(name))
            fail(fmt::format("there is no scene \"{}\"", name));
        if (!gameBegun_)
            stepFrames(1);
        world().loadScene(name);
        stepFrames(1);
    });
    addCommand("scenes", [](const ScriptCommand&) {
        for (const std::string& name : registeredSceneNames())
            fmt::print("{}\n", name);
    });
    addCommand("pref", [](const ScriptCommand& command) {
        const std::string& key = argumentAt(command, 0);
        // The value comes from the raw rest of the line, so spaces inside it are kept: `pref name
        // a  b` stores `a  b`.
        const std::string_view value = std::string_view(command.rest).substr(key.size());
        if (command.arguments.size() == 1) {
            fmt::print("{}\n", preferences().getString(key));
            return;
        }
        const auto start = value.find_first_not_of(' ');
        preferences().setString(key, std::string(value.substr(start)));
    });
}

void ScriptDriver::run(const ScriptCommand& command)
{
    auto found = commands_.find(command.verb);
    if (found == commands_.end())
        fail(fmt::format("unknown command \"{}\"", command.verb));
    found->second(command);
}

bool ScriptDriver::isShown(const std::string& text) const
{
    // The reason is dropped: here a hidden text is an answer, not a failure.
    std::string why;
    return gameBegun_ && Screen::locate(text, true, false, why).has_value();
}

int ScriptDriver::finish(int code, int faultsBefore) const
{
    const double seconds = static_cast<double>(framesStepped_) / 60.0;
    fmt::print(stderr, "game time: {} s\n", fixedText(seconds, 1));
    fmt::print("faults: {}\n", faultCount() - faultsBefore);
    return code;
}

// Answers 2 for a script that could not be read, of which nothing is run, and 1 for an unknown
// verb, a failed step or a new fault. Verbs are looked up as they are reached, so the commands
// before an unknown one have already run.
int ScriptDriver::run(const ScriptParse& script)
{
    const int faultsBefore = faultCount();
    if (!script.error.empty()) {
        fmt::print(stderr, "{}\n", script.error);
        return finish(2, faultsBefore);
    }
    for (const ScriptCommand& command : script.commands) {
        auto found = commands_.find(command.verb);
        if (found == commands_.end()) {
            fmt::print(stderr, "line {}: unknown command \"{}\"\n", command.line, command.verb);
            return finish(1, faultsBefore);
        }
        try {
            found->second(command);
        } catch (const StepFailure& failure) {
            fmt::print(stderr, "line {}: {}: {}\n", command.line, command.verb, failure.message);
            return finish(1, faultsBefore);
        }
    }
    // A script that stepped nothing still starts the game for one frame, so that faults at the
    // start are counted.
    if (!gameBegun_)
        stepFrames(1);
    return finish(faultCount() == faultsBefore ? 0 : 1, faultsBefore);
}

} // namespace zorvak
