/*
 * Makes matchmaking's choices from its arguments alone: the caller does the rolling, so equal
 * input gives equal answers.
 */
#include "game/versus/ladder/match_making.h"

#include "game/versus/fight/versus_sides.h"

namespace zorvak {

namespace {

constexpr std::string_view kOldLeftMark = "P1";

} // namespace

std::string playerSideFor(const std::optional<std::string>& playPos, bool coin)
{
    std::string side(versus_side::kLeft);
    if (!playPos)
        return side;
    // An empty side with a failed coin keeps the left set above.
    if (playPos->empty() && coin)
        side = versus_side::kRight;
    if (*playPos == versus_side::kLeft || *playPos == kOldLeftMark)
        side = versus_side::kRight;
    if (*playPos == versus_side::kRight)
        side = versus_side::kLeft;
    return side;
}

std::string matchMapName(const std::string& recordMap, int ladderCount, MapRolls rolls)
{
    if (rolls.anyPlayer)
        return std::string(kNewMap);
    // Covers counts 0 to 2; at 0 the next check picks the arena even when this roll failed.
    if (ladderCount <= kBeginnerMatches && rolls.beginner)
        return std::string(kNewMap);
    if (ladderCount == 0)
        return std::string(kNewMap);
    return recordMap;
}

bool sideMismatch(std::string_view playPos, float firstHeroX)
{
    // A hero at exactly 0 mismatches neither side.
    return (firstHeroX > 0 && playPos == versus_side::kLeft) || (firstHeroX < 0 && playPos == versus_side::kRight);
}

} // namespace zorvak
