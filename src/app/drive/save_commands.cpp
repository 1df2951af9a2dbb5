/*
 * Saves the player's record over and over, and reads back what the stores hold, so that the last
 * save reported can be compared with what survived. Reading goes to the stores themselves, not to
 * the record in GameMan.
 */
#include "app/drive/save_commands.h"

#include "app/drive/script_driver.h"
#include "game/core/accounts/binary_file_data_storage.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "platform/json_record.h"
#include "platform/machine.h"
#include "platform/number_text.h"
#include "platform/preference_store.h"

#include <fmt/core.h>

#include <cmath>
#include <optional>

namespace zorvak {
namespace {

int countArgument(const ScriptCommand& command)
{
    const auto count = command.arguments.empty() ? std::nullopt : parseFloat(command.arguments[0]);
    // The empty optional is ruled out before it is read. Comparing with the floor turns away 2.5,
    // while 0 passes and saves nothing.
    if (!count || *count < 0 || *count != std::floor(*count))
        ScriptDriver::fail("save-often needs a number of saves");
    return static_cast<int>(*count);
}

void printPreferenceRecord()
{
    PlayerData stored;
    const std::string text = preferences().getString(Constant::PlayerRecordKey);
    // An absent and an unparsable record print the same line, so the command goes on to the file.
    if (text.empty() || !readRecord(text, stored).ok()) {
        fmt::print("record pref unreadable\n");
        return;
    }
    fmt::print("record pref {} {}\n", stored.gold, stored.diamond);
}

void printFileRecord()
{
    const GameMan& game = GameMan::Instance();
    if (Constant::appType() != AppType::PC || game.currentAccountName.empty())
        return;
    // An unreadable file is said on standard output ("Error loading data") and copied aside by the loader.
    const PlayerData stored = BinaryFileDataStorage().LoadPlayerData(game.currentAccountName);
    fmt::print("record file {} {}\n", stored.gold, stored.diamond);
}

} // namespace

void addSaveCommands(ScriptDriver& driver)
{
    driver.addCommand("save-often", [&driver](const ScriptCommand& command) {
        const int saves = countArgument(command);
        driver.stepFrames(1);
        GameMan& game = GameMan::Instance();
        PlayerData& record = game.record();
        for (int i = 0; i < saves; ++i) {
            // Diamond is overwritten with gold, so both always match within one save: starting
            // from 100 gold, three saves store 101, 102 and 103 of each.
            ++record.gold;
            record.diamond = record.gold;
            game.UpdatePlayer();
            driver.stepFrames(1);
            // Printed only after the frame, so a store may already be one save ahead of the last
            // number seen.
            fmt::print(stderr, "saved {}\n", record.gold);
        }
    });
    driver.addCommand("record-sources", [&driver](const ScriptCommand&) {
        driver.stepFrames(1);
        printPreferenceRecord();
        printFileRecord();
    });
}

} // namespace zorvak
