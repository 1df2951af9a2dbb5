#pragma once

// What the game server answers with: stored ladder line-ups (`Ladder`), stored tower climbs (`X3Tower`), the tower
// opponents of one climb (`TowerData`), the tower-master board (`TowerMasterGroup`) and the question board (`QandA`).
// They are read under the wire rules: keys ignore case, a missing key or a null keeps the default. The uploaded
// line-ups inside `Json` stay text until a caller needs them (see `ladderRounds` and `towerFloors`).

#include "game/core/records/lineup.h"
#include "game/core/records/record_fields.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvak {

/// One stored ladder line-up: ten rounds of `SamllStagePlayerData` in `Json`.
struct Ladder {
    int ID = 0;
    std::string UserName;
    int Score = 0;
    std::string Json;
    std::string CreateTime;
    /// "左" or "右"; older records hold "P1" or nothing.
    std::string PlayPos;
    std::string MapName;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(Ladder, ID),     RECORD_FIELD(Ladder, UserName),   RECORD_FIELD(Ladder, Score),
                          RECORD_FIELD(Ladder, Json),   RECORD_FIELD(Ladder, CreateTime), RECORD_FIELD(Ladder, PlayPos),
                          RECORD_FIELD(Ladder, MapName)};
    }
    bool operator==(const Ladder&) const = default;
};

/// One stored tower climb: a `SamllTowerPlayerData` for each floor fought in `Json`.
struct X3Tower {
    int ID = 0;
    std::string UserName;
    int Score = 0;
    std::string Json;
    /// 10 + the floor the climb ended on; 0 when the server sent null.
    int RoundCount = 0;
    std::string CreateTime;
    /// 1 when the climber won the fifth floor.
    int IsTowerMaster = 0;
    std::string TowerMessage;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(X3Tower, ID),
                          RECORD_FIELD(X3Tower, UserName),
                          RECORD_FIELD(X3Tower, Score),
                          RECORD_FIELD(X3Tower, Json),
                          RECORD_FIELD(X3Tower, RoundCount),
                          RECORD_FIELD(X3Tower, CreateTime),
                          RECORD_FIELD(X3Tower, IsTowerMaster),
                          RECORD_FIELD(X3Tower, TowerMessage)};
    }
    bool operator==(const X3Tower&) const = default;
};

/// The opponents of one tower climb: two candidates for each of floors 1 to 4, and the master for floor 5.
struct TowerData {
    std::vector<X3Tower> list11;
    std::vector<X3Tower> list12;
    std::vector<X3Tower> list13;
    std::vector<X3Tower> list14;
    X3Tower TowerMaster;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(TowerData, list11), RECORD_FIELD(TowerData, list12),
                          RECORD_FIELD(TowerData, list13), RECORD_FIELD(TowerData, list14),
                          RECORD_FIELD(TowerData, TowerMaster)};
    }
    bool operator==(const TowerData&) const = default;
};

/// One tier of the tower-master board: `list[0]` is its current master, the rest the earlier ones. The tier is the
/// group's place in the answer, 1 to 9.
struct TowerMasterGroup {
    std::string Name;
    std::vector<X3Tower> list;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(TowerMasterGroup, Name), RECORD_FIELD(TowerMasterGroup, list)};
    }
    bool operator==(const TowerMasterGroup&) const = default;
};

/// One entry of the question board. The board shows only the question and its answer.
struct QandA {
    int ID = 0;
    std::string Questions;
    int QuestionsUp = 0;
    std::string QCreateTime;
    std::string Answers;
    int AnswersUp = 0;
    std::string ACreateTime;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(QandA, ID),          RECORD_FIELD(QandA, Questions),
                          RECORD_FIELD(QandA, QuestionsUp), RECORD_FIELD(QandA, QCreateTime),
                          RECORD_FIELD(QandA, Answers),     RECORD_FIELD(QandA, AnswersUp),
                          RECORD_FIELD(QandA, ACreateTime)};
    }
    bool operator==(const QandA&) const = default;
};

/// The ten rounds of a stored ladder line-up, round 1 first; nothing when `Json` is no line-up.
std::optional<std::vector<SamllStagePlayerData>> ladderRounds(const Ladder& ladder);

/// The floors of a stored climb, floor 1 first; nothing when `Json` is no line-up.
std::optional<std::vector<SamllTowerPlayerData>> towerFloors(const X3Tower& climb);

} // namespace zorvak
