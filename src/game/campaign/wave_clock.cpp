/*
 * Keeps two clocks, sumTimer to let queued enemies in and timer to space the checks for a winner,
 * so neither disturbs the other.
 */
#include "game/campaign/wave_clock.h"

#include "game/units/team/map_team_manager.h"

namespace zorvak {

void WaveClock::reset(std::vector<MonsterInfo> late)
{
    sumTimer = 0;
    afterMonsterList = std::move(late);
}

void WaveClock::start()
{
    isUpdateCheck = true;
    isFight = true;
}

std::vector<MonsterInfo> WaveClock::dueSpawns(float dt)
{
    sumTimer += dt;
    std::vector<MonsterInfo> due;
    // Going from the back lets erase move only entries already looked at.
    for (std::size_t i = afterMonsterList.size(); i-- > 0;) {
        const MonsterInfo& info = afterMonsterList[i];
        // ShowTime 0 is never due; 2 is due once sumTimer passes 2.
        if (info.ShowTime != 0 && info.ShowTime < sumTimer) {
            due.push_back(info);
            afterMonsterList.erase(afterMonsterList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return due;
}

std::optional<WaveVerdict> WaveClock::judge(float dt, const MapTeamManager& registry)
{
    timer += dt;
    if (timer < kJudgeInterval || !isUpdateCheck)
        return std::nullopt;
    // Time past the interval is dropped: 1.3 restarts from 0.
    timer = 0;
    const bool won = registry.isTeamP2AllDie();
    const bool lost = registry.isTeamP1AllDie();
    if (!won && !lost)
        return std::nullopt;
    isUpdateCheck = false;
    return won ? WaveVerdict::Won : WaveVerdict::Lost;
}

} // namespace zorvak
