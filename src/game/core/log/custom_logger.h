#pragma once

// The file log: time-stamped lines appended to "app_log.txt" in the data folder, for what a player's report should
// carry. Any thread may write; lines never mix. The file is never trimmed.

#include <filesystem>
#include <mutex>
#include <string_view>

namespace zorvak {

class CustomLogger {
public:
    static constexpr const char* kFileName = "app_log.txt";

    /// The logger of the data folder in use; the first call makes it.
    static CustomLogger& Instance();

    explicit CustomLogger(std::filesystem::path logFilePath);

    /// Appends "[<local date and time>] <message>". A failed write is reported on the console and otherwise ignored.
    void Log(std::string_view message);
    void LogWarning(std::string_view message);
    void LogError(std::string_view message);

    const std::filesystem::path& logFilePath() const { return logFilePath_; }

private:
    std::filesystem::path logFilePath_;
    static std::mutex lockObject_;
};

} // namespace zorvak
