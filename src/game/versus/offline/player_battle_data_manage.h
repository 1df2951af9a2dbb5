#pragma once

// The offline line-up store: a player's match line-ups filed as text files in folders by score band under "Ladder" in
// the data folder, and one read back at random as an opponent. On the first launch the folders are seeded from the
// built-in line-ups. Nothing in the game's flow uses it; the opponents come from the game server.

#include "game/core/records/lineup.h"
#include "game/core/records/record_fields.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorvak {

/// One seed line-up: the text of one record file.
struct BattleData {
    std::string dataJson;

    static constexpr auto fields() { return std::tuple{RECORD_FIELD(BattleData, dataJson)}; }
};

struct BattleDataList {
    std::vector<BattleData> battleDataList;

    static constexpr auto fields() { return std::tuple{RECORD_FIELD(BattleDataList, battleDataList)}; }
};

class PlayerBattleDataManage {
public:
    static constexpr const char* kFolder = "Ladder";
    static constexpr const char* kSeedAsset = "DataTable/BattleData";
    static constexpr const char* kInstallationKey = "InstallationID";
    static constexpr const char* kLaunchedKey = "HasLaunchedBefore";
    static constexpr int kDebugTries = 3;

    /// The seed line-ups; tests hand in their own. Empty: the built-in ones.
    static inline std::function<std::optional<BattleDataList>()> seedSource;

    /// "1000/" below 1100 (negative scores too), then "1100/", "1200/", "1300/", and "1400/" from 1400.
    static std::string GetScoreDirectory(int score);
    /// Files the record under its score's band; false when the folder or the file cannot be written.
    static bool SaveData(const StagePlayerData& data);
    static std::optional<StagePlayerData> ReadStagePlayerData(int score);
    static std::optional<StagePlayerData> ReadStagePlayerData_App(int score);
    /// A random record of the band, taken only when its rounds 1, 2, 3, 5 and 7 hold 1 to 5 heroes.
    static std::optional<StagePlayerData> ReadDeBugData(int score);
    static bool IsFirstLaunch();
    static void 方法名(StagePlayerData& data, int addScore) { data.score += addScore; }
    static void UpdateStagePlayerData(StagePlayerData&, int) {}

    /// "Ladder" in the data folder.
    static std::filesystem::path ladderPath();
    /// A file name of the current local time in ticks (100 ns since the year 1) that no file of `folder` has yet.
    static std::filesystem::path freeFileIn(const std::filesystem::path& folder);

private:
    static std::optional<StagePlayerData> readRandomFile(const std::filesystem::path& folder);
    static bool seedBand(int score);
};

} // namespace zorvak
