/*
 * Appends messages, each stamped with the local time, to one file and echoes them to the console.
 * Every write opens and closes the file under one lock shared by all loggers, so no handle stays
 * open between calls. Warnings and errors take the same path with a prefix. Ask for the instance
 * at each use: it is replaced once the data folder's path differs.
 */
#include "game/core/log/custom_logger.h"

#include "game/core/log/mono_base.h"
#include "platform/calendar.h"
#include "platform/machine.h"

#include <fmt/format.h>

#include <fstream>
#include <memory>

namespace zorvak {

std::mutex CustomLogger::lockObject_;

CustomLogger& CustomLogger::Instance()
{
    // Tests and the game may change the data folder; the logger follows it.
    static std::unique_ptr<CustomLogger> instance;
    static std::mutex making;
    const std::scoped_lock guard(making);
    const std::filesystem::path path = dataFolderPath() / kFileName;
    if (!instance || instance->logFilePath_ != path)
        instance = std::make_unique<CustomLogger>(path);
    return *instance;
}

CustomLogger::CustomLogger(std::filesystem::path logFilePath) : logFilePath_(std::move(logFilePath))
{
    writeConsoleLine(fmt::format("logFilePath:{}", logFilePath_.string()));
}

void CustomLogger::Log(std::string_view message)
{
    std::string failure;
    {
        // The lock ends with this block, so the console lines below are written without holding up
        // other threads.
        const std::scoped_lock guard(lockObject_);
        std::ofstream file(logFilePath_, std::ios::app | std::ios::binary);
        file << fmt::format("[{}] {}\n", dateTimeText(localNow()), message);
        // Closing flushes the buffer, so the check below catches a failed write as well as a
        // failed open.
        file.close();
        if (!file)
            failure = "cannot append to " + logFilePath_.string();
    }
    if (!failure.empty())
        writeConsoleError("Error writing log: " + failure);
    writeConsoleLine(console_line::bigBlue(" Log->CustomLogger", message));
}

void CustomLogger::LogWarning(std::string_view message)
{
    Log(fmt::format("WARNING: {}", message));
}

void CustomLogger::LogError(std::string_view message)
{
    Log(fmt::format("ERROR: {}", message));
}

} // namespace zorvak
