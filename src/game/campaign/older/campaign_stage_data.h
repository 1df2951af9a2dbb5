#pragma once

// The older campaign map's record of a run: which map scene the run belongs to, the stage last launched from it, how
// the last visit ended, and which markers are cleared and which are open for a fight. Every new run makes a new one;
// it lives in memory only and is never saved.

#include <string>
#include <vector>

namespace zorvak {

struct CampaignStageData {
    /// How the last visit ended, read when a map scene starts.
    static constexpr int kFirstVisit = 0;
    static constexpr int kChestOpened = 1;
    static constexpr int kFightLost = -1;
    /// The chapter is passed; nothing in the game sets it.
    static constexpr int kChapterPassed = 100;

    std::string curScenesName;
    std::string bigStageName;
    /// The display name of the stage last launched from the map.
    std::string smallStageName;
    /// The id of the marker last launched.
    std::string curStageInfo;
    int lastFightResult = kFirstVisit;
    /// Cleared markers, in the order cleared.
    std::vector<std::string> fightWinStageIds;
    /// Markers opened for a fight, in the order opened; an id may come twice.
    std::vector<std::string> canFightStageIds;
};

/// The record of the current run; a new run (`GameMan::InitNewFight`) replaces it.
CampaignStageData& campaignStageData();

} // namespace zorvak
