#include "game/core/records/player_data.h"
#include "game/versus/fight/fight_verdict.h"
#include "game/versus/ladder/ladder_match_end.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvak {
namespace {

// The end panel's texts break their lines as a carriage return and a line feed, the way every other two-line text
// of the game is written.
TEST(LadderEndTexts, EachOutcomeAndTheDiceBreakTheirLinesTheSameWay)
{
    struct Case {
        int result;
        const char* info;
    };
    const Case cases[] = {
        {match_result::kLost, "天梯: 1003 - 20\r\n金币: 100 + 0"},
        {match_result::kDraw, "当前积分:  1003 - 20\r\n当前金币: 100 +50"},
        {match_result::kWon, "天梯: 1003 + 20\r\n金币: 100 + 5"},
    };
    for (const Case& c : cases) {
        PlayerData record;
        record.score = 1000;
        record.gold = 100;
        EXPECT_EQ(payMatchEnd(record, c.result).info, c.info) << c.result;
    }

    PlayerData record;
    Random source(3);
    const std::string dice = payDice(record, diceRoll(98), source);
    const std::string head = "骰子(1-100) : <color=#FF3700> 98</color>  点\r\n获得 : 9金  锦标赛门票+1\r\n";
    ASSERT_GT(dice.size(), head.size());
    EXPECT_EQ(dice.substr(0, head.size()), head);
    EXPECT_EQ(dice.find('\n', head.size()), std::string::npos) << "the talent line is the last";
}

} // namespace
} // namespace zorvak
