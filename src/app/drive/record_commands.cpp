/*
 * Lets a script restart the host, check stored preferences and move the virtual clock. Both
 * preference checks share one lookup and differ only in which outcome fails. The handlers keep
 * references to the driver, host and clock, which must outlive them.
 */
#include "app/drive/record_commands.h"

#include "app/drive/script_driver.h"
#include "app/game_host.h"
#include "platform/clock.h"
#include "platform/machine.h"
#include "platform/number_text.h"
#include "platform/preference_store.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>

namespace zorvak {
namespace {

constexpr double kSecondsPerHour = 3600;

/// Whether the stored value of the command's key holds the command's text.
bool storedHolds(const ScriptCommand& command, std::string& value)
{
    const std::string& key = argumentAt(command, 0);
    const std::string& wanted = argumentAt(command, 1);
    // A missing key fails both checks, so expect-no-pref passes only when a value is stored and
    // lacks the text.
    if (!preferences().hasKey(key))
        ScriptDriver::fail(fmt::format("no preference \"{}\" is stored", key));
    value = preferences().getString(key);
    return value.find(wanted) != std::string::npos;
}

} // namespace

void addRecordCommands(ScriptDriver& driver, GameHost& host, VirtualClock& clock)
{
    driver.addCommand("restart", [&driver, &host](const ScriptCommand&) {
        // Preferences are committed at a frame, so this one lets earlier changes reach the store
        // before the game quits.
        driver.stepFrames(1);
        host.restart();
        driver.stepFrames(1);
    });
    driver.addCommand("expect-pref", [](const ScriptCommand& command) {
        std::string value;
        if (!storedHolds(command, value))
            ScriptDriver::fail(
                fmt::format("\"{}\" does not hold {}: {}", command.arguments[0], command.arguments[1], value));
    });
    driver.addCommand("expect-no-pref", [](const ScriptCommand& command) {
        std::string value;
        if (storedHolds(command, value))
            ScriptDriver::fail(fmt::format("\"{}\" holds {}", command.arguments[0], command.arguments[1]));
    });
    driver.addCommand("advance-clock", [&clock](const ScriptCommand& command) {
        const auto hours = parseFloat(argumentAt(command, 0));
        if (!hours || *hours < 0)
            ScriptDriver::fail(fmt::format("\"{}\" is not a number of hours", command.arguments[0]));
        // Rounding to whole seconds lets fractions of an hour work: 0.5 advances 1800 seconds,
        // while 0.0001 (0.36 seconds) advances none.
        const auto step = std::chrono::seconds(std::llround(static_cast<double>(*hours) * kSecondsPerHour));
        clock.advance(step);
    });
}

} // namespace zorvak
