#pragma once

// The stages of the fixed campaigns: the eleven hand-written forest stages of "初始森林" and the chapter tables of the
// older campaign flow (地牢, 枯木小亭, 鬼怪森林, 林中神社). Their waves are written as monster lines of the campaign
// dialect and read back; every request builds new waves.

#include "game/data/stage_monster_data.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvak {

inline constexpr std::string_view forestCampaign = "初始森林";
inline constexpr int forestStageCount = 11;

/// A forest stage with what it pays, for the campaign's stage record.
struct FixedStage {
    std::string CampName;
    int CampStageNo = 0;
    std::vector<StageMonsterData> waves;
    int StageGold = 0;
    int StageEnergy = 0;
};

/// Stage 1 to 11 of the forest; nothing for any other number.
std::optional<FixedStage> forestStage(int stageNo);

/// The forest stage when the campaign is "初始森林", else nothing.
std::optional<FixedStage> campaignStage(std::string_view campaign, int stageNo);

/// The four waves of the shrine chapter: those of forest stage 1, without its drops.
std::vector<StageMonsterData> shrineWaves();

/// A chapter table of the older flow: waves by key, in key order.
using ChapterTable = std::vector<std::pair<std::string, StageMonsterData>>;

/// The table of a chapter, its levels raised by lvbtnIndex − 1 from index 2 on; nothing for an unknown chapter, and
/// for 地牢 on any difficulty but "简单".
std::optional<ChapterTable> chapterTable(std::string_view chapterCode, std::string_view difficulty, int lvbtnIndex);

/// Adds `addLv` to the level of every monster of every wave.
void raiseLevels(ChapterTable& table, int addLv);

} // namespace zorvak
