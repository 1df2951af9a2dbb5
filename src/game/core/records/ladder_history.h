#pragma once

#include "game/core/records/lineup.h"

#include <string>
#include <vector>

namespace zorvak {

/// Match and round results: lost, won, or a draw.
namespace match_result {
inline constexpr int kLost = -1;
inline constexpr int kWon = 1;
inline constexpr int kDraw = 100;
} // namespace match_result

/// One finished ladder match, kept so that its last round can be watched again.
struct LadderResult {
    std::string mapName;
    std::string myName;
    std::string enemyName;
    int gameResult = 0;
    std::string myPos;
    int round = 0;
    std::string curBattleAddState;
    int leftTownCount = 0;
    int rightTownCount = 0;
    SamllStagePlayerData myData;
    SamllStagePlayerData enemyData;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(LadderResult, mapName),
                          RECORD_FIELD(LadderResult, myName),
                          RECORD_FIELD(LadderResult, enemyName),
                          RECORD_FIELD(LadderResult, gameResult),
                          RECORD_FIELD(LadderResult, myPos),
                          RECORD_FIELD(LadderResult, round),
                          RECORD_FIELD(LadderResult, curBattleAddState),
                          RECORD_FIELD(LadderResult, leftTownCount),
                          RECORD_FIELD(LadderResult, rightTownCount),
                          RECORD_FIELD(LadderResult, myData),
                          RECORD_FIELD(LadderResult, enemyData)};
    }
    bool operator==(const LadderResult&) const = default;
};

/// The local ladder history, newest match first.
struct LadderHis {
    std::vector<LadderResult> list;

    static constexpr auto fields() { return std::tuple{RECORD_FIELD(LadderHis, list)}; }
    bool operator==(const LadderHis&) const = default;
};

} // namespace zorvak
