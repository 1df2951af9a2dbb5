#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zorvak {

/// What the command line asks of a run of the game or of the script driver.
struct LaunchOptions {
    std::optional<std::filesystem::path> dataDir;
    std::vector<std::string> settings;
    std::optional<std::uint64_t> seed;
    bool verbose = false;
    /// The driver's play script; empty for standard input.
    std::optional<std::filesystem::path> script;
};

/// The outcome of reading the command line: options to run with, or an exit code (after --help, --version or a
/// mistake, which has been printed).
struct LaunchParse {
    LaunchOptions options;
    std::optional<int> exitCode;
};

/// Reads the options shared by the game and the driver; `takesScript` adds the driver's SCRIPT argument.
LaunchParse parseLaunchOptions(int argc, char** argv, const std::string& description, bool takesScript);

} // namespace zorvak
