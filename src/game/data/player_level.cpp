/*
 * Looks up experience in two tables counted from 1 and applies a won stage to the player's level
 * in `addStageExperience`.
 */
#include "game/data/player_level.h"

#include <array>

namespace zorvak {

namespace {

constexpr int laterStageExperience = 1500;

constexpr std::array stageExperienceTable = {60, 80, 100, 150, 180, 220, 299, 328, 360, 516, 619, 743, 892, 1070, 1284};

constexpr std::array levelUpTable = {
    100,    120,    144,    173,    207,    448,    597,    1548,   1780,   2047,   2354,  2707,   3113,
    3580,   4117,   4735,   5445,   6262,   7201,   8281,   9523,   10952,  12595,  14484, 16657,  19156,
    22029,  25333,  29133,  33503,  38528,  44307,  50953,  58596,  67385,  77493,  89117, 102484, 117857,
    135535, 155865, 179245, 206132, 237052, 272610, 313501, 360526, 414605, 476796,
};

template <std::size_t N>
int fromOneBased(const std::array<int, N>& table, int number, int otherwise)
{
    // Number 4 reads index 3; 0, negative numbers and numbers past the end give `otherwise`.
    if (number < 1 || number > static_cast<int>(N))
        return otherwise;
    return table[static_cast<std::size_t>(number - 1)];
}

} // namespace

int stageExperience(int stageNo)
{
    return fromOneBased(stageExperienceTable, stageNo, laterStageExperience);
}

int levelUpExperience(int level)
{
    return fromOneBased(levelUpTable, level, 0);
}

int addStageExperience(PlayerLevel& player, int stageNo)
{
    int experience = player.PlayerExp + stageExperience(stageNo);
    int gained = 0;
    while (gained < maxLevelsPerWin) {
        int need = levelUpExperience(player.PlayerLv);
        // Experience must exceed the need: exactly 100 at level 1 stays there. A need of 0 ends
        // the climb at level 50, past the table's 49 entries.
        if (need <= 0 || experience <= need)
            break;
        ++player.PlayerLv;
        experience -= need;
        ++gained;
    }
    // What the cap leaves is kept: 1500 at level 1 ends at level 6 with 756, above the need of
    // 448, so the next win raises the level again.
    player.PlayerExp = experience;
    return gained;
}

} // namespace zorvak
