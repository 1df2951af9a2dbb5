#pragma once

#include "game/core/records/record_fields.h"

#include <string>
#include <vector>

namespace zorvak {

/// One card of a placed unit, by card name.
struct stageHeroSkill {
    std::string CardName;
    int CardLv = 0;
    bool isSuper = false;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(stageHeroSkill, CardName), RECORD_FIELD(stageHeroSkill, CardLv),
                          RECORD_FIELD(stageHeroSkill, isSuper)};
    }
    bool operator==(const stageHeroSkill&) const = default;
};

/// One unit as a side placed it for a round: what the server keeps, the stage list stores and replays read.
/// Placement edits it in place, so the history and replays see where each unit really stood.
struct StageHero {
    std::string heroName;
    int heroLv = 0;
    std::vector<stageHeroSkill> skillList;
    bool isBoss = false;
    float pos_x = 0;
    float pos_y = 0;
    bool HasE1 = false;
    bool HasE2 = false;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(StageHero, heroName),  RECORD_FIELD(StageHero, heroLv),
                          RECORD_FIELD(StageHero, skillList), RECORD_FIELD(StageHero, isBoss),
                          RECORD_FIELD(StageHero, pos_x),     RECORD_FIELD(StageHero, pos_y),
                          RECORD_FIELD(StageHero, HasE1),     RECORD_FIELD(StageHero, HasE2)};
    }
    bool operator==(const StageHero&) const = default;
};

/// The line-up of one round.
struct SamllStagePlayerData {
    std::vector<StageHero> curHeroList;

    static constexpr auto fields() { return std::tuple{RECORD_FIELD(SamllStagePlayerData, curHeroList)}; }
    bool operator==(const SamllStagePlayerData&) const = default;
};

/// The line-up of one tower floor, with its map and side ("左" or "右").
struct SamllTowerPlayerData {
    std::string mapName;
    std::string playerPos;
    std::vector<StageHero> curHeroList;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(SamllTowerPlayerData, mapName), RECORD_FIELD(SamllTowerPlayerData, playerPos),
                          RECORD_FIELD(SamllTowerPlayerData, curHeroList)};
    }
    bool operator==(const SamllTowerPlayerData&) const = default;
};

/// One player's line-ups over a whole ladder match, round 1 first, as the server stores them.
struct StagePlayerData {
    std::string playName;
    int score = 0;
    std::string dateTime;
    std::string filePath;
    std::vector<SamllStagePlayerData> stageData;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(StagePlayerData, playName), RECORD_FIELD(StagePlayerData, score),
                          RECORD_FIELD(StagePlayerData, dateTime), RECORD_FIELD(StagePlayerData, filePath),
                          RECORD_FIELD(StagePlayerData, stageData)};
    }
    bool operator==(const StagePlayerData&) const = default;
};

/// The player's line-ups of the tower floors, as uploaded.
struct TowerPlayerData {
    std::string playName;
    int score = 0;
    std::string dateTime;
    std::vector<SamllTowerPlayerData> towerRoundData;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(TowerPlayerData, playName), RECORD_FIELD(TowerPlayerData, score),
                          RECORD_FIELD(TowerPlayerData, dateTime), RECORD_FIELD(TowerPlayerData, towerRoundData)};
    }
    bool operator==(const TowerPlayerData&) const = default;
};

} // namespace zorvak
