#pragma once

// One wave of a campaign stage: the monsters that fight in it, with their skills, entry times and places, and how many
// picks of each kind the pick phase offers before it. Waves are written as monster lines and read back (see
// monster_line.h).

#include "game/data/boss_drop_item.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace zorvak {

struct MonsterSkill {
    std::string SkillName;
    int SkillLv = 1;
};

struct MonsterInfo {
    std::string MonsterName;
    int MonsterLv = 1;
    std::vector<MonsterSkill> skillList;
    float ShowTime = 0;
    glm::vec3 pos{0.0f};
    bool isBoss = false;
};

struct StageMonsterData {
    std::string stageName;
    int stageIndex = 0;
    int chooHeroCount = 0;
    int chooSkillCount = 0;
    int chooSkillUpCount = 0;
    int chooFootmanCount = 0;
    int chooGlobalBuffCount = 0;
    int chooHeroUpCount = 0;
    bool isEndStage = false;
    std::vector<MonsterInfo> monsterList;
    std::vector<BossDropItem> bossDropItems;
    std::vector<std::string> fixedGroupNamelist;
    std::vector<std::string> fixedHeroNamelist;
    std::vector<std::string> 教程Namelist;
};

/// The picks offered before a wave.
struct WavePicks {
    int footman = 0;
    int hero = 0;
    int skill = 0;
    int skillUp = 0;
};

} // namespace zorvak
