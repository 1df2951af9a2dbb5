/*
 * Fills and reads the static record of the stage being played. Every Init form ends in the one
 * that takes only the wave list, which puts the wave index back to 0; the others add name, number,
 * pay or map around it.
 */
#include "game/campaign/camp_stage_man.h"

#include "game/core/state/run_hooks.h"
#include "game/data/fixed_stage.h"

#include <stdexcept>

namespace zorvak {

namespace {

// Ad rerolls are counted per run, not per process; the ad limits still apply.
const RunHookRegistration kResetAdRerolls{[] {}, [] { CampStageMan::广告刷新次数 = 0; }};

} // namespace

void CampStageMan::Init(std::vector<StageMonsterData> list)
{
    list_curStageMonsterData = std::move(list);
    curRoundIndex = 0;
}

void CampStageMan::Init(std::string campName, int stageNO, std::vector<StageMonsterData> list, int stageGold,
                        int stageEnergy)
{
    // The shorter form leaves gold and energy alone, so calling it by itself keeps the pay of the
    // stage before.
    Init(std::move(campName), stageNO, std::move(list));
    StageGold = stageGold;
    StageEnergy = stageEnergy;
}

void CampStageMan::Init(std::string campName, int stageNO, std::vector<StageMonsterData> list)
{
    CampName = std::move(campName);
    CampStageNo = stageNO;
    Init(std::move(list));
}

void CampStageMan::Init(const FixedStage& stage)
{
    Init(stage.CampName, stage.CampStageNo, stage.waves, stage.StageGold, stage.StageEnergy);
}

void CampStageMan::InitGenerated(int stageNo, const MapMonsInfo& stage)
{
    Init(std::string{}, stageNo, stage.stageMonsterDatas, 0, 0);
    // The other Init forms leave mapInfo as it was.
    mapInfo = stage.mapInfo;
}

const StageMonsterData& CampStageMan::getCurStageMonsterData()
{
    if (curRoundIndex < 0 || curRoundIndex >= static_cast<int>(list_curStageMonsterData.size()))
        throw std::out_of_range("the stage has no wave " + std::to_string(curRoundIndex));
    return list_curStageMonsterData[static_cast<std::size_t>(curRoundIndex)];
}

bool CampStageMan::isEndWave()
{
    // With 3 waves, index 2 is the last. An empty list gives false, as 0 is not 1.
    return static_cast<int>(list_curStageMonsterData.size()) == curRoundIndex + 1;
}

bool CampStageMan::isFinalWave()
{
    // The wave is read first, so an index outside the list throws here too.
    return getCurStageMonsterData().isEndStage || isEndWave();
}

void CampStageMan::reset()
{
    CampName.clear();
    CampStageNo = 0;
    mapInfo.reset();
    list_curStageMonsterData.clear();
    curRoundIndex = 0;
    免费刷新次数 = 0;
    广告刷新次数 = 0;
    StageGold = 0;
    StageEnergy = 0;
}

} // namespace zorvak
