#pragma once

// The built-in stage list: one named group of ten stages, each with default placement points for both sides and
// its enemies. Fights use it only for the points: a unit with no position yet stands on the point of its index.

#include "game/core/records/lineup.h"

#include <string>
#include <vector>

namespace zorvak {

struct stageHeroPoint {
    float x = 0;
    float y = 0;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(stageHeroPoint, x), RECORD_FIELD(stageHeroPoint, y)};
    }
    bool operator==(const stageHeroPoint&) const = default;
};

using PointList = std::vector<stageHeroPoint>;

/// The point of a unit by its index; an index past the end wraps round, so a sixth hero stands on the first point.
/// A list must not be empty.
const stageHeroPoint& pointAt(const PointList& points, int index);

struct stage {
    /// The five points of the left side's squads that every new stage starts with.
    static PointList initP1footmanPoint();

    std::string stageName;
    PointList p1PointList;
    PointList p1FootmanPointList = initP1footmanPoint();
    PointList p2PointList;
    std::vector<StageHero> enemyList;
    bool isFinalBattle = false;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(stage, stageName),          RECORD_FIELD(stage, p1PointList),
                          RECORD_FIELD(stage, p1FootmanPointList), RECORD_FIELD(stage, p2PointList),
                          RECORD_FIELD(stage, enemyList),          RECORD_FIELD(stage, isFinalBattle)};
    }
    bool operator==(const stage&) const = default;
};

struct stageInfo {
    std::string stageInfoName;
    std::vector<stage> stageList;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(stageInfo, stageInfoName), RECORD_FIELD(stageInfo, stageList)};
    }
    bool operator==(const stageInfo&) const = default;
};

} // namespace zorvak
