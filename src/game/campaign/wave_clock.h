#pragma once

// The clock of a campaign fight: game time since the start button, the enemies queued for a late entry, and the
// judge, armed at the start and asked once per second of game time whether a side is wiped. A paused game neither
// judges nor spawns.

#include "game/data/stage_monster_data.h"

#include <optional>
#include <vector>

namespace zorvak {

class MapTeamManager;

enum class WaveVerdict { Won, Lost };

class WaveClock {
public:
    static constexpr float kJudgeInterval = 1.0f;

    /// A new deployment: fight time 0, nothing queued.
    void reset(std::vector<MonsterInfo> late);
    /// The start button: the fight runs and the judge is armed.
    void start();

    /// The queued enemies whose time has come after `dt` more seconds, last queued first; they leave the queue.
    std::vector<MonsterInfo> dueSpawns(float dt);
    /// The verdict when a judge is due and a side is wiped; both wiped is a win. A verdict disarms the judge.
    std::optional<WaveVerdict> judge(float dt, const MapTeamManager& registry);

    bool isFight = false;
    bool isUpdateCheck = true;
    float timer = 0;
    float sumTimer = 0;
    std::vector<MonsterInfo> afterMonsterList;
};

} // namespace zorvak
