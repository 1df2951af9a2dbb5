#pragma once

// The 14 campaign maps of three stages each: stage n belongs to map (n − 1) / 3 + 1.

#include "game/data/map_info.h"

#include <memory>
#include <vector>

namespace zorvak {

inline constexpr int campaignStageCount = 42;
inline constexpr int stagesPerMap = 3;

/// The shared maps in catalogue order.
const std::vector<std::shared_ptr<MapInfo>>& campaignMaps();

/// The map of a stage from 1 to 42, or null.
std::shared_ptr<MapInfo> mapOfStage(int stageNo);

/// The stage the home tab offers after the highest cleared one: the next, but never past the last stage.
int stageToOffer(int highestClearedStage);

} // namespace zorvak
