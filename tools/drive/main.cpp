// zorvak-drive: plays the real game from a script, without a display and on virtual time.

#include "app/drive/autoplay_campaign.h"
#include "app/drive/cover_commands.h"
#include "app/drive/flow_commands.h"
#include "app/drive/ladder_commands.h"
#include "app/drive/perf_commands.h"
#include "app/drive/record_commands.h"
#include "app/drive/save_commands.h"
#include "app/drive/screen.h"
#include "app/drive/screen_commands.h"
#include "app/drive/script.h"
#include "app/drive/script_driver.h"
#include "app/drive/shop_commands.h"
#include "app/drive/tournament_commands.h"
#include "app/drive/tower_commands.h"
#include "app/game_host.h"
#include "app/launch_options.h"
#include "platform/clock.h"
#include "platform/files.h"

#include <fmt/core.h>

#include <exception>
#include <iostream>
#include <iterator>

namespace {

// Plays one script from start to end and turns the outcome into an exit code. The whole script is
// read first, then the virtual clock is installed, the game host starts, the command groups
// register on the driver, and the driver runs the parsed script. Host and driver work on that one
// clock. An unreadable script, a failed start or an exception gives 2; otherwise the driver's own
// result is returned.
constexpr const char* kDescription = "Plays Zorvak from a script, one command a line, and prints \"faults: N\".";

/// Script runs start on a fixed day, so that dates in the record repeat too.
zorvak::TimePoint scriptStartTime()
{
    using namespace std::chrono;
    // sys_days counts in UTC, so this is 09:00 UTC on 1 January 2026 whatever the machine's time
    // zone.
    return sys_days{year{2026} / January / 1} + hours{9};
}

std::string readScript(const zorvak::LaunchOptions& options, bool& ok)
{
    ok = true;
    // With no script option the text comes from standard input up to its end, so nothing is played
    // until that input closes.
    if (!options.script)
        return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    auto text = zorvak::readFile(*options.script);
    if (!text) {
        ok = false;
        return {};
    }
    return *text;
}

} // namespace

int main(int argc, char** argv)
{
    const zorvak::LaunchParse parse = zorvak::parseLaunchOptions(argc, argv, kDescription, true);
    if (parse.exitCode)
        return *parse.exitCode;
    bool readOk = false;
    const std::string script = readScript(parse.options, readOk);
    if (!readOk) {
        // Only a named file can make the read fail, so options.script is set here and may be
        // dereferenced.
        fmt::print(stderr, "cannot read the script {}\n", parse.options.script->string());
        return 2;
    }
    zorvak::VirtualClock clock(scriptStartTime());
    zorvak::useClock(&clock);
    std::string error;
    auto host = zorvak::GameHost::start(parse.options, error);
    if (!host) {
        fmt::print(stderr, "{}\n", error);
        return 2;
    }
    int code = 0;
    try {
        // Screen and driver live inside the try block, so both are destroyed before
        // host->shutDown(), even when a command throws.
        zorvak::Screen screen;
        zorvak::ScriptDriver driver(*host, clock);
        zorvak::addScreenCommands(driver, screen);
        zorvak::addFlowCommands(driver);
        zorvak::addAutoplayCampaign(driver);
        zorvak::addLadderCommands(driver);
        zorvak::addRecordCommands(driver, *host, clock);
        zorvak::addSaveCommands(driver);
        zorvak::addShopCommands(driver);
        zorvak::addTowerCommands(driver);
        zorvak::addPerfCommands(driver, screen);
        zorvak::addTournamentCommands(driver);
        zorvak::addCoverCommands(driver);
        code = driver.run(zorvak::parseScript(script));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        code = 2;
    }
    // Reached after a normal run and after a caught exception alike.
    host->shutDown();
    zorvak::useClock(nullptr);
    return code;
}
