#pragma once

#include "app/launch_options.h"

#include <memory>
#include <string>

namespace zorvak {

class DataFolder;
class PreferenceStore;
class Settings;

/// One run of the game, without its window: the locked data folder (also the working directory), the settings, the
/// preference store that commits at the end of every frame, the seeded random source, and the world with the first
/// scene once asked to begin. The game and the script driver each make one and step it.
class GameHost {
public:
    /// Sets everything up; nothing, with `error` saying why in one line, when the game cannot run.
    static std::unique_ptr<GameHost> start(const LaunchOptions& options, std::string& error);
    ~GameHost();

    /// Loads the first scene.
    void beginGame();

    /// One step of the game; `realSeconds` is the real time it stands for.
    void step(float realSeconds);

    /// Quits the game and starts it again on the same data folder and settings: every object goes, the preferences are
    /// written, closed and read back from the disk, and the first scene loads.
    void restart();

    /// Commits the preferences and lets go of the data folder.
    void shutDown();

private:
    GameHost() = default;

    std::unique_ptr<DataFolder> dataFolder_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<PreferenceStore> preferences_;
};

/// The scene that the game opens with.
inline constexpr const char* kFirstSceneName = "boot";

} // namespace zorvak
