#pragma once

#include <filesystem>

namespace zorvak {

class PreferenceStore;
class Settings;

/// What the game reaches of the machine it runs on: the preference store, the settings and the data folder. The
/// program installs its own at start; until then (and in tests that install nothing) there is a store in memory,
/// settings with their defaults, and the current folder.
PreferenceStore& preferences();
Settings& settings();
const std::filesystem::path& dataFolderPath();

/// Each takes something that outlives its use; null puts the stand-in back.
void installPreferences(PreferenceStore* store);
void installSettings(Settings* settings);
void installDataFolderPath(std::filesystem::path path);

} // namespace zorvak
