#pragma once

// Starting a campaign stage: a fresh run, the stage record filled (from the forest tables for a forest stage, from
// the stage generator for a hub stage), five action points taken for a hub stage, the record saved, and the fight
// scene loaded. The
// hub's start button, the result's play again and its next stage all go through here, so that every start begins at
// the first wave and pays only what its own stage pays.

#include <string>
#include <string_view>

namespace zorvak {

inline constexpr std::string_view kCampaignScene = "3_ZhanYiMap";
inline constexpr std::string_view kHubScene = "1TabMain";
inline constexpr int kStageActionCost = 5;

/// The stage after this one of the same campaign, or 0 when it was the last.
int nextStageOf(std::string_view campaign, int stageNo);

/// Fills the stage record and the run for the stage; false (and nothing changed) for a stage that does not exist.
bool prepareStage(std::string_view campaign, int stageNo);

/// Prepares the stage, takes the action points of a hub stage, saves and loads the fight scene.
bool launchStage(std::string_view campaign, int stageNo);

} // namespace zorvak
