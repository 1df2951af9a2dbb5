#pragma once

// One side of a running versus match, in memory only: its name, hearts and giants, and the line-ups it plays.

#include "game/core/catalogue/hero_model.h"
#include "game/core/records/lineup.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvak {

struct BattlePlayerData {
    /// Giants standing on each side when a match starts.
    static constexpr int kTowersAtStart = 2;

    std::string playName;
    int heartCount = 0;
    int heartCountMax = 0;
    int towerCount = kTowersAtStart;
    StagePlayerData stagePlayerData;
    std::vector<std::shared_ptr<HeroModel>> HeroList;
};

} // namespace zorvak
