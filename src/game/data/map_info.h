#pragma once

// A campaign map: the pictures and score the home tab shows for its three stages, its default wave count, the boss of
// its ordinary stages, the boss of its chapter stage and the pool of ordinary monsters that the wave generator draws
// from. The catalogue's maps are shared: the generator writes the wave count of the stage it builds into its map.

#include "game/data/boss_drop_item.h"
#include "game/data/stage_monster_data.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvak {

/// One monster of a map: a unit name, its level and its skills as a monster-line skill text.
struct 关卡怪物Info {
    std::string Id;
    bool isHeroBoss = false;
    bool isBoss = false;
    std::string skillFormatStr;
    int Lv = 1;
};

struct MapSpawnHero {
    std::string HeroName;
    int SpawnPer = 0;
};

struct StageBossDrop {
    std::vector<BossDropItem> dropItems;
};

struct MapInfo {
    std::string Id;
    std::string MapPath;
    std::string NickName;
    int score = 0;
    std::string 艺术字Path;
    关卡怪物Info 普通Boss;
    关卡怪物Info 章节Boss;
    std::vector<关卡怪物Info> 杂兵Ids;
    std::vector<MapSpawnHero> 乱入英雄List;
    std::vector<MapSpawnHero> 首次乱入英雄List;
    std::vector<StageBossDrop> stageBossDrops;
    int waveCount = 5;
};

/// A generated stage: its shared map and one wave per wave in playing order.
struct MapMonsInfo {
    std::shared_ptr<MapInfo> mapInfo;
    std::vector<StageMonsterData> stageMonsterDatas;
};

} // namespace zorvak
