/*
 * Tracks the highest level passed, stored per difficulty and then per map. Reading creates missing
 * entries at 0, while recording a win only changes entries that exist, so a map must have been
 * read once before its progress can be raised. The win's difficulty, map and level come from the
 * shared selection in Constant.
 */
#include "game/core/progress/player_stage_progress_manage.h"

#include "game/core/log/mono_base.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvak {

int PlayerStageProgressManage::GetPassLv(std::string_view difficultyName, std::string_view mapName)
{
    PlayerData& data = GameMan::Instance().record();
    auto difficulty =
        std::find_if(data.diffiStageInfoList.begin(), data.diffiStageInfoList.end(),
                     [&](const PlayerDifficultyStageInfo& info) { return info.difficultyName == difficultyName; });
    if (difficulty == data.diffiStageInfoList.end()) {
        data.diffiStageInfoList.push_back({.difficultyName = std::string(difficultyName), .pspList = {}});
        // The append may invalidate the iterator held so far, so it is taken again from the new
        // end.
        difficulty = std::prev(data.diffiStageInfoList.end());
    }
    for (const PlayerStageProgress& progress : difficulty->pspList)
        if (progress.MapName == mapName)
            return progress.CurPassLv;
    MonoBase::P2("没找到该关卡");
    difficulty->pspList.push_back({.MapName = std::string(mapName), .CurPassLv = 0});
    return 0;
}

void PlayerStageProgressManage::SetPassLv()
{
    // The button index counts from 0 and levels from 1, so index 4 records level 5, and 0 is left
    // to mean nothing passed.
    const int passLv = Constant::ZhanYi_CurBtnLvIndex + 1;
    MonoBase::P2(fmt::format(" difficultyName ={} mapName={}  passLv={}", Constant::ZhanYi_CurDifficulty,
                             Constant::ZhanYi_CurMapName, passLv));
    for (PlayerDifficultyStageInfo& difficulty : GameMan::Instance().record().diffiStageInfoList) {
        if (difficulty.difficultyName != Constant::ZhanYi_CurDifficulty)
            continue;
        for (PlayerStageProgress& progress : difficulty.pspList) {
            if (progress.MapName != Constant::ZhanYi_CurMapName)
                continue;
            // Replaying level 3 when 5 is stored changes nothing and skips the save.
            if (progress.CurPassLv < passLv) {
                progress.CurPassLv = passLv;
                GameMan::Instance().UpdatePlayer();
            }
            return;
        }
    }
}

} // namespace zorvak
