#pragma once

// The record of one campaign run that the chapter map scenes keep: which map scene the run is on, the stage last
// launched, how the last fight went and which stage markers are cleared and open. A new one comes with every run;
// it lives in memory only and is never saved.

#include <string>
#include <vector>

namespace zorvak {

struct CampaignStageData {
    /// `lastFightResult` after a lost fight; 0 on a first visit.
    static constexpr int kLostFight = -1;

    std::string curScenesName;
    std::string bigStageName;
    std::string smallStageName;
    int lastFightResult = 0;
    std::vector<std::string> fightWinStageIds;
    std::vector<std::string> canFightStageIds;
};

} // namespace zorvak
