/*
 * Builds the game's own upload records from a HeroShape, for tests that upload through the client
 * instead of writing the query themselves. Heroes are built first, then repeated over rounds or
 * floors, and matchUpload and climbOf wrap those into complete uploads.
 */
#pragma once

#include "game/versus/protocol/game_server_client.h"
#include "server/uploads.h"

#include <string>
#include <vector>

namespace zorvak::testing {

/// The line-ups of `uploads.h` as the game's records, for uploads through the game's own calls.

inline StageHero stageHeroOf(const HeroShape& hero)
{
    StageHero made{.heroName = hero.name, .pos_x = static_cast<float>(hero.x), .pos_y = static_cast<float>(hero.y)};
    // The first card is "反击" and the following ones are the fused card, all at the same level;
    // with no cards the skill list stays empty.
    for (int card = 0; card < hero.cards; ++card)
        made.skillList.push_back({.CardName = card == 0 ? "反击" : "融合_旋风斩传送", .CardLv = hero.cardLevel});
    return made;
}

/// Ten rounds of 1, 2, 3, 3, 4, 4, 5, 5, 5 and 5 copies of one hero.
inline std::vector<SamllStagePlayerData> ladderMatch(const HeroShape& hero = {})
{
    constexpr int heroes[] = {1, 2, 3, 3, 4, 4, 5, 5, 5, 5};
    std::vector<SamllStagePlayerData> rounds;
    for (int count : heroes)
        rounds.push_back({.curHeroList = std::vector<StageHero>(static_cast<std::size_t>(count), stageHeroOf(hero))});
    return rounds;
}

inline std::vector<SamllTowerPlayerData> climbFloors(int floors, const HeroShape& hero = {})
{
    // Each floor is a copy holding a single hero. The count must not be negative, as the cast
    // would make it huge.
    return std::vector<SamllTowerPlayerData>(
        static_cast<std::size_t>(floors), {.mapName = "海岛", .playerPos = "左", .curHeroList = {stageHeroOf(hero)}});
}

inline LadderLineupUpload matchUpload(const std::string& name, int score,
                                      const std::vector<SamllStagePlayerData>& rounds = ladderMatch())
{
    return {.userName = name, .score = score, .playPos = "左", .mapName = "战场-密林", .rounds = rounds};
}

inline TowerClimbUpload climbOf(const std::string& name, int score, int floors, bool master)
{
    // The round count has to agree with the floors, or the server refuses the climb: 3 floors give
    // 13 and 5 give 15.
    return {.score = score,
            .userName = name,
            .roundCount = 10 + floors,
            .isTowerMaster = master,
            .floors = climbFloors(floors)};
}

} // namespace zorvak::testing
