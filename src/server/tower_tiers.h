#pragma once

#include <array>
#include <limits>
#include <string_view>

namespace zorvak::server {

/// The tower's tiers by the climber's score, in the order of the tower-master board. A master holds the tier of the
/// score that the climb was uploaded with.
struct TowerTier {
    std::string_view name;
    int lowestScore;
    int highestScore; // not included
};

inline constexpr int lowestScore = std::numeric_limits<int>::min();
inline constexpr int highestScore = std::numeric_limits<int>::max();

inline constexpr std::array<TowerTier, 9> towerTiers = {{
    {.name = "青铜塔", .lowestScore = lowestScore, .highestScore = 1000},
    {.name = "白银塔", .lowestScore = 1000, .highestScore = 1200},
    {.name = "黄金塔", .lowestScore = 1200, .highestScore = 1400},
    {.name = "铂金塔", .lowestScore = 1400, .highestScore = 1600},
    {.name = "钻石塔", .lowestScore = 1600, .highestScore = 1800},
    {.name = "王者塔", .lowestScore = 1800, .highestScore = 2000},
    {.name = "传奇塔", .lowestScore = 2000, .highestScore = 3000},
    {.name = "冠绝塔", .lowestScore = 3000, .highestScore = 4000},
    {.name = "神塔", .lowestScore = 4000, .highestScore = highestScore},
}};

} // namespace zorvak::server
