#include "app/game_host.h"

#include "app/game_links.h"
#include "app/moderation_launch.h"
#include "app/server_launch.h"
#include "engine/input/event_system.h"
#include "engine/scene/world.h"
#include "game/core/game_settings.h"
#include "game/core/state/save_watch.h"
#include "game/core/state/startup_notices.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/machine.h"
#include "platform/memory.h"
#include "platform/preference_store.h"
#include "platform/random.h"
#include "platform/settings.h"

#include <fmt/format.h>

#include <filesystem>
#include <random>
#include <system_error>

namespace zorvak {
namespace {

constexpr const char* kPreferenceFile = "preferences.db";

/// A settings file that cannot be read at all (a folder in its place) is kept aside like other unreadable data, and
/// the game starts on the defaults, saying so; a file that reads but holds a wrong line still stops the start.
bool keepUnreadableSettingsAside(const std::filesystem::path& file)
{
    if (!isUnreadableFile(file))
        return true;
    const auto aside = keepAside(file);
    addStartupNotice(
        aside ? fmt::format(
                    "⚠️ 设置文件无法读取，已另存为数据文件夹里的 {}，这次使用默认设置",
                    aside->filename().string())
              : std::string("⚠️ 设置文件无法读取，这次使用默认设置"));
    return aside.has_value();
}

/// The settings file, then the command line; the first problem stops the start.
bool loadSettings(Settings& settings, const LaunchOptions& options, const DataFolder& folder, std::string& error)
{
    const std::filesystem::path file = folder.file(Settings::kFileName);
    if (keepUnreadableSettingsAside(file))
        settings.createDocumentedFile(file);
    if (const auto issues = isUnreadableFile(file) ? std::vector<SettingIssue>{} : settings.loadFile(file);
        !issues.empty()) {
        error = issues.front().text();
        return false;
    }
    for (const std::string& assignment : options.settings) {
        if (const auto issue = settings.applyOverride(assignment)) {
            error = issue->text();
            return false;
        }
    }
    return true;
}

} // namespace

std::unique_ptr<GameHost> GameHost::start(const LaunchOptions& options, std::string& error)
{
    setLogLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);
    returnLargeBlocksToSystem();
    std::unique_ptr<GameHost> host(new GameHost());
    host->dataFolder_ = DataFolder::open(options.dataDir, error);
    if (!host->dataFolder_)
        return nullptr;
    std::error_code moved;
    std::filesystem::current_path(host->dataFolder_->path(), moved);
    if (moved) {
        error = fmt::format("cannot work in {}: {}", host->dataFolder_->path().string(), moved.message());
        return nullptr;
    }
    installDataFolderPath(host->dataFolder_->path());

    host->settings_ = std::make_unique<Settings>();
    declareGameSettings(*host->settings_);
    declareServerSettings(*host->settings_);
    if (!loadSettings(*host->settings_, options, *host->dataFolder_, error))
        return nullptr;
    installSettings(host->settings_.get());
    setLogRedactions(host->settings_->secretValues());
    const std::uint64_t seed = options.seed.value_or(std::random_device{}());
    seedLocalServer(seed);
    startLocalServer(*host->settings_, ServerStart::InBackground);
    startTextModeration(*host->settings_);

    host->preferences_ = std::make_unique<PreferenceStore>(host->dataFolder_->file(kPreferenceFile));
    installPreferences(host->preferences_.get());
    announceStoreOpening(*host->preferences_);
    [[maybe_unused]] static const bool commitsAtFrameEnd = [] {
        world().addEndOfFrameHook([] {
            preferences().commitIfChanged();
            watchSaves(preferences());
        });
        return true;
    }();

    rng().seed(seed);
    return host;
}

void GameHost::beginGame()
{
    linkGameState();
    if (!world().loadSceneNow(kFirstSceneName))
        logWarning("there is no scene \"{}\" to start with", kFirstSceneName);
}

void GameHost::restart()
{
    world().clear();
    if (preferences_) {
        preferences_->close();
        preferences_ = std::make_unique<PreferenceStore>(dataFolder_->file(kPreferenceFile));
        installPreferences(preferences_.get());
        announceStoreOpening(*preferences_);
    }
    beginGame();
}

GameHost::~GameHost()
{
    shutDown();
}

void GameHost::step(float realSeconds)
{
    // The title sends the first event of the process as it starts, so past the loading screen the game's own server
    // must answer; filling a new database takes a fraction of a second, which the loading screen usually covers.
    if (world().scene().name() == kFirstSceneName)
        pollLocalServer(*settings_);
    else
        finishStartingLocalServer(*settings_);
    world().step(realSeconds);
    eventSystem().update();
}

void GameHost::shutDown()
{
    if (!preferences_)
        return;
    world().clear();
    stopLocalServer(*settings_);
    stopTextModeration();
    preferences_->close();
    installPreferences(nullptr);
    installSettings(nullptr);
    preferences_.reset();
    dataFolder_.reset();
}

} // namespace zorvak
