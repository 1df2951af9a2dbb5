#pragma once

// What every fuzzer needs before its first input: the game's settings with their defaults, a preference store and
// a data folder of its own, and a quiet log.

#include "game/core/game_settings.h"
#include "platform/log.h"
#include "platform/machine.h"
#include "platform/preference_store.h"
#include "platform/settings.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace zorvak::fuzzing {

inline const std::filesystem::path& fuzzFolder()
{
    static const std::filesystem::path folder = [] {
        auto made = std::filesystem::temp_directory_path() / ("zorvak-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}

inline void setUpOnce()
{
    static const bool done = [] {
        setLogLevel(LogLevel::Off);
        installDataFolderPath(fuzzFolder());
        static Settings settings;
        declareGameSettings(settings);
        installSettings(&settings);
        static PreferenceStore store(fuzzFolder() / "preferences.db");
        installPreferences(&store);
        return true;
    }();
    (void)done;
}

inline std::string_view textOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace zorvak::fuzzing
