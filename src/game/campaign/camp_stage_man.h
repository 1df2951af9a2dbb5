#pragma once

// The stage being played: which campaign and stage, its map, its waves and which wave is on, the rerolls left in the
// current pick phase and what a won stage pays. The launchers (the camp home, the forest tables, the result's play
// again and next stage) fill it before they load the fight scene; the wave loop alone advances the wave. It lives
// for the process and is never saved.

#include "game/data/map_info.h"
#include "game/data/stage_monster_data.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvak {

struct FixedStage;

class CampStageMan {
public:
    /// The last stage of the campaign; the hub never goes past it.
    static constexpr int kLastStage = 42;
    static constexpr int kStagesPerChapter = 3;

    static inline std::string CampName;
    static inline int CampStageNo = 0;
    static inline std::shared_ptr<MapInfo> mapInfo;
    static inline std::vector<StageMonsterData> list_curStageMonsterData;
    static inline int curRoundIndex = 0;
    static inline int 免费刷新次数 = 0;
    static inline int 广告刷新次数 = 0;
    static inline int StageGold = 0;
    static inline int StageEnergy = 0;

    static void Init(std::vector<StageMonsterData> list);
    static void Init(std::string campName, int stageNO, std::vector<StageMonsterData> list, int stageGold,
                     int stageEnergy);
    static void Init(std::string campName, int stageNO, std::vector<StageMonsterData> list);
    /// A forest stage with its pay.
    static void Init(const FixedStage& stage);
    /// A generated stage of the camp home: map and waves, and no campaign name, gold or energy, so that nothing of
    /// an earlier forest stage is paid again.
    static void InitGenerated(int stageNo, const MapMonsInfo& stage);

    /// The current wave; throws when the index is outside the list.
    static const StageMonsterData& getCurStageMonsterData();
    static bool isEndWave();
    /// The current wave ends the stage: it is marked so, or it is the last of the list.
    static bool isFinalWave();
    /// 0 for stages 1 to 3.
    static int chapterIndex() { return (CampStageNo - 1) / kStagesPerChapter; }
    static bool isChapterBossStage() { return CampStageNo % kStagesPerChapter == 0; }

    /// Empties the record; for tests.
    static void reset();
};

} // namespace zorvak
