#pragma once

// What a tower climb pays and keeps, apart from the screens that show it. Floors 1 to 4 are fought against other
// players' stored climbs: a won floor gives a point (and two gold from floor 2 on), a lost one takes two points and
// ends the climb. Floor 5 is fought with castles against the tower master and ends the climb either way: three points
// for reaching it, and fifteen points and twenty gold more for taking the tower. Every floor fought is recorded and
// the climb goes up to the game server when it ends, as an opponent for other players' climbs.

#include "game/core/records/lineup.h"
#include "game/core/records/player_data.h"
#include "game/versus/fight/versus_fight_scene.h"
#include "game/versus/protocol/game_server_client.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

namespace tower {

inline constexpr int kFloors = 5;
inline constexpr int kLastFloorIndex = kFloors - 1;
/// Every unit of a tower floor fights at this level.
inline constexpr int kUnitLevel = 10;
inline constexpr int kWonFloorScore = 1;
inline constexpr int kLostFloorScore = 2;
inline constexpr int kWonFloorGold = 2;
/// Floor index (from 0) from which a won floor also pays gold: floor 2 on.
inline constexpr int kGoldFromFloorIndex = 1;
inline constexpr int kTopReachedScore = 3;
inline constexpr int kTopWonScore = 15;
inline constexpr int kTopWonGold = 20;
/// The upload's round count is this plus the floor the climb ended on.
inline constexpr int kRoundCountBase = 10;
/// The point of a hero that has none yet, on the player's half.
inline constexpr float kNoPointX = 6;
inline constexpr float kCastleX = 11;
inline constexpr float kGiantX = 4;
inline constexpr float kGiantSpreadY = 1.5f;
/// A map is drawn from 0 to 79 when a stored floor names none.
inline constexpr int kMapPicks = 80;

/// The map of a drawn pick 0 to 79: "石头广场" for 0 to 19 and 70 to 79, "海岛", "密林", "巨神遗迹" between.
std::string_view mapOfPick(int pick);
/// The pick of a floor that names no map: a whole number from 0 to 79, both included.
int drawMapPick();

/// The half the player takes against a stored floor: opposite the floor's own side; a floor without a side leaves
/// the player where the shop put them.
std::string playerSideAgainst(std::string_view floorSide, std::string_view current);

/// Where a hero of the player's own line-up starts: its stored point moved onto the player's half; a hero that
/// has never stood anywhere (0, 0) starts at six from the middle.
glm::vec3 ownStart(glm::vec3 stored, std::string_view playerSide);

/// The giants, soldiers and castles of a floor (index from 0). `soldiers` is the roll of floors 1 to 4; `giantYs`
/// are the rows of the four giants of floor 5, left side first.
std::vector<FieldAddition> floorAdditions(int floorIndex, bool soldiers, const std::vector<float>& giantYs);

/// The round-end panel's texts of a floor 1 to 4.
struct FloorEndTexts {
    std::string rating;
    std::string info;
};

/// Pays a decided floor 1 to 4 (index from 0) into the record.
FloorEndTexts payFloor(PlayerData& record, int floorIndex, bool won);

/// The end panel's texts of floor 5.
struct ClimbEndTexts {
    std::string result;
    std::string info;
};

/// Pays the end of floor 5 into the record: the climb is counted and rewarded.
ClimbEndTexts payTop(PlayerData& record, bool won);

/// The upload of a climb that ended on a floor (index from 0) with these floors fought.
TowerClimbUpload climbUpload(const PlayerData& record, int endFloorIndex, bool towerMaster,
                             const std::vector<SamllTowerPlayerData>& floors);

} // namespace tower

} // namespace zorvak
