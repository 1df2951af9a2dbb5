/*
 * Hands out the process-wide preference store, settings and data folder; an installed pointer
 * wins, and while it is null a function-local default is built on first use.
 */
#include "platform/machine.h"

#include "platform/preference_store.h"
#include "platform/settings.h"

namespace zorvak {
namespace {

PreferenceStore* installedStore = nullptr;
Settings* installedSettings = nullptr;

std::filesystem::path& folder()
{
    static std::filesystem::path path = ".";
    return path;
}

} // namespace

PreferenceStore& preferences()
{
    if (installedStore)
        return *installedStore;
    static PreferenceStore inMemory(":memory:");
    return inMemory;
}

Settings& settings()
{
    if (installedSettings)
        return *installedSettings;
    static Settings defaults;
    return defaults;
}

const std::filesystem::path& dataFolderPath()
{
    return folder();
}

void installPreferences(PreferenceStore* store)
{
    installedStore = store;
}

void installSettings(Settings* settings)
{
    installedSettings = settings;
}

void installDataFolderPath(std::filesystem::path path)
{
    // Assigns into the one shared path object, so references that dataFolderPath() returned
    // earlier show the new folder too.
    folder() = std::move(path);
}

} // namespace zorvak
