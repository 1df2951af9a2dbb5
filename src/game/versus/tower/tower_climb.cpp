/*
 * Holds the rules of a climb as free functions that touch no screen: where units start, what a
 * floor adds, what an end pays and what goes up to the server. Apart from drawMapPick, which takes
 * a random number, they work from their arguments and constants. payFloor and payTop change the
 * record they are given and climbUpload reads its score, so the payment has to come first for the
 * upload to contain it.
 */
#include "game/versus/tower/tower_climb.h"

#include "game/versus/fight/versus_sides.h"
#include "platform/random.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace zorvak::tower {

namespace {

constexpr std::string_view kSoldier = VersusFightScene::kSoldier;
constexpr std::string_view kSoldierName = "士兵";

/// The soldiers of a floor: four on each side by the upper and lower edge.
constexpr std::array<glm::vec2, 4> kLeftSoldiers{{{-4.5f, 4}, {-4.5f, 5}, {-4.5f, -4}, {-4.5f, -5}}};
constexpr std::array<glm::vec2, 4> kRightSoldiers{{{4.5f, -4}, {4.5f, -5}, {4.5f, 4}, {4.5f, 5}}};

struct MapPick {
    // The first pick past this entry, so 20 already belongs to the next map.
    int below;
    std::string_view map;
};

constexpr std::array<MapPick, 5> kMapPickTable{{
    {.below = 20, .map = "石头广场"},
    {.below = 40, .map = "海岛"},
    {.below = 60, .map = "密林"},
    {.below = 70, .map = "巨神遗迹"},
    {.below = kMapPicks, .map = "石头广场"},
}};

} // namespace

std::string_view mapOfPick(int pick)
{
    for (const MapPick& entry : kMapPickTable)
        if (pick < entry.below)
            return entry.map;
    return "石头广场";
}

int drawMapPick()
{
    // The source's whole numbers leave out their upper bound.
    return rng().range(0, kMapPicks);
}

std::string playerSideAgainst(std::string_view floorSide, std::string_view current)
{
    if (floorSide == versus_side::kLeft || floorSide == versus_side::kRight)
        return std::string(versus_side::opposite(floorSide));
    // Any current text that isRight refuses becomes left, so this way out still yields one of the
    // two side names.
    return std::string(versus_side::isRight(current) ? versus_side::kRight : versus_side::kLeft);
}

glm::vec3 ownStart(glm::vec3 stored, std::string_view playerSide)
{
    // Both must be zero: (0, 3) counts as a stored point and keeps its row.
    if (stored.x == 0 && stored.y == 0)
        return {versus_side::onSide(kNoPointX, playerSide), 0, 0};
    return {versus_side::onSide(stored.x, playerSide), stored.y, 0};
}

// Floor index 4 gives two castles, eight soldiers and four giants, 14 in all, whatever the
// soldiers flag says; a lower floor gives eight soldiers or nothing.
std::vector<FieldAddition> floorAdditions(int floorIndex, bool soldiers, const std::vector<float>& giantYs)
{
    std::vector<FieldAddition> adds;
    const bool top = floorIndex == kLastFloorIndex;
    if (top) {
        adds.push_back({VersusFightScene::kCastle, {-kCastleX, 0, 0}, "P1", "城堡", 1});
        adds.push_back({VersusFightScene::kCastle, {kCastleX, 0, 0}, "P2", "城堡", 1});
    }
    if (top || soldiers) {
        for (glm::vec2 at : kLeftSoldiers)
            adds.push_back({kSoldier, {at.x, at.y, 0}, "P1", kSoldierName, 1});
        for (glm::vec2 at : kRightSoldiers)
            adds.push_back({kSoldier, {at.x, at.y, 0}, "P2", kSoldierName, 1});
    }
    if (!top)
        return adds;
    // Entries 0 and 1 are the left rows, 2 and 3 the right ones; a row missing from a short list
    // becomes 0.
    const auto rowOf = [&giantYs](std::size_t i) { return i < giantYs.size() ? giantYs[i] : 0.0f; };
    for (std::size_t i = 0; i < 2; ++i)
        adds.push_back({VersusFightScene::kLeftGiant, {-kGiantX, rowOf(i), 0}, "P1", "P1巨人", kFloors});
    for (std::size_t i = 2; i < 4; ++i)
        adds.push_back({VersusFightScene::kRightGiant, {kGiantX, rowOf(i), 0}, "P2", "P2巨人", kFloors});
    return adds;
}

FloorEndTexts payFloor(PlayerData& record, int floorIndex, bool won)
{
    if (!won) {
        // The text is built before the score changes: 30 points show as 30-2 and the record drops
        // to 28.
        FloorEndTexts texts{.rating = "负!", .info = fmt::format("天梯分 {}-{}\r\n", record.score, kLostFloorScore)};
        record.score -= kLostFloorScore;
        return texts;
    }
    FloorEndTexts texts{.rating = "胜!", .info = fmt::format("天梯分 {}+{}\r\n", record.score, kWonFloorScore)};
    record.score += kWonFloorScore;
    if (floorIndex >= kGoldFromFloorIndex) {
        texts.info += fmt::format("金币 {}+{}", record.gold, kWonFloorGold);
        record.gold += kWonFloorGold;
    }
    return texts;
}

ClimbEndTexts payTop(PlayerData& record, bool won)
{
    // Paid before the texts are built, win or lose. From 40 points and 10 gold a win shows 43 + 15
    // and 10 + 20 and leaves 58 and 30. Each call pays again, so a climb may make only one.
    record.score += kTopReachedScore;
    ++record.ladderCount;
    if (!won)
        return {.result = "失 败", .info = "也许您还需要继续磨练"};
    ClimbEndTexts texts{.result = "胜 利",
                        .info = fmt::format("!! 传奇塔恭迎新的主人 !!\r\n当前积分: {} + {} \r\n当前金币: {} + {}",
                                            record.score, kTopWonScore, record.gold, kTopWonGold)};
    record.score += kTopWonScore;
    record.gold += kTopWonGold;
    return texts;
}

TowerClimbUpload climbUpload(const PlayerData& record, int endFloorIndex, bool towerMaster,
                             const std::vector<SamllTowerPlayerData>& floors)
{
    // A climb that ends on index 4 gets round count 10 + 4 + 1 = 15.
    return TowerClimbUpload{.score = record.score,
                            .userName = record.name,
                            .roundCount = kRoundCountBase + endFloorIndex + 1,
                            .isTowerMaster = towerMaster,
                            .message = {},
                            .floors = floors};
}

} // namespace zorvak::tower
