#pragma once

// The player's level: stage wins give experience, and experience beyond a level's need raises the level, at most five
// levels per win. Above the last level of the table the need is 0 and the player stays where he is.

#include <string_view>

namespace zorvak {

inline constexpr int maxLevelsPerWin = 5;

struct PlayerLevel {
    int PlayerLv = 1;
    int PlayerExp = 0;
};

/// Experience a won stage gives.
int stageExperience(int stageNo);

/// Experience needed to leave a level; 0 past the table's end.
int levelUpExperience(int level);

/// Adds a won stage's experience and levels up; returns the levels gained. The caller rebuilds the free-skill pool
/// after a level-up and saves the record.
int addStageExperience(PlayerLevel& player, int stageNo);

} // namespace zorvak
