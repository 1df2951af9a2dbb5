/*
 * Checks the rules of the ladder as plain functions, with no scene loaded: who wins a field, where
 * units stand, which side and map a match gets, what its end pays, and what the inspection panel
 * writes about a unit. Inputs are small literal values, often on both sides of a threshold, so a
 * shifted limit fails here first. Tests that draw at random use a fixed seed. Several payments go
 * to one record in sequence, so the order of those calls is part of what is expected.
 */
#include "game/core/records/ladder_history.h"
#include "game/core/records/player_data.h"
#include "game/units/hero/hero_base.h"
#include "game/versus/fight/battle_controller.h"
#include "game/versus/fight/fight_verdict.h"
#include "game/versus/fight/lineup_placement.h"
#include "game/versus/fight/versus_sides.h"
#include "game/versus/ladder/find_battle_manage.h"
#include "game/versus/ladder/ladder_match_end.h"
#include "game/versus/ladder/match_making.h"
#include "platform/random.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace zorvak::testing {
namespace {

// An empty verdict means that no rule applies yet and the fight goes on. Fields a case does not
// name keep their defaults, so each row lists only what matters to it.
struct JudgeCase {
    const char* what;
    FieldCount field;
    DrawRule rule;
    std::optional<FightVerdict> verdict;
};

// The order of the rules matters. In the first row the player's castle is down, which alone would
// lose the match, yet the final-round stand-off is judged earlier and gives a draw. Fallen castles
// in turn decide while both teams still have units alive.
TEST(LadderJudge, FirstRuleThatAppliesDecides)
{
    const JudgeCase cases[] = {
        {"stand-off of round 10 beats a fallen castle",
         {.playerLive = 1,
          .opponentLive = 1,
          .playerCastle = true,
          .playerCastleDown = true,
          .opponentCastle = true,
          .finalRound = true},
         DrawRule::FinalRound,
         FightVerdict::Draw},
        {"no stand-off before round 10", {.playerLive = 1, .opponentLive = 1}, DrawRule::FinalRound, std::nullopt},
        {"the tower has no draw",
         {.playerLive = 1, .opponentLive = 1, .finalRound = true},
         DrawRule::None,
         std::nullopt},
        {"the replay draws whenever both castles stand",
         {.playerLive = 1, .opponentLive = 1, .playerCastle = true, .opponentCastle = true},
         DrawRule::BothCastles,
         FightVerdict::Draw},
        {"own castle down",
         {.playerLive = 3, .opponentLive = 2, .playerCastle = true, .playerCastleDown = true},
         DrawRule::FinalRound,
         FightVerdict::MatchLost},
        {"their castle down",
         {.playerLive = 3, .opponentLive = 2, .opponentCastle = true, .opponentCastleDown = true},
         DrawRule::FinalRound,
         FightVerdict::MatchWon},
        {"both wiped is a won round", {}, DrawRule::FinalRound, FightVerdict::RoundWon},
        {"own team wiped", {.opponentLive = 2}, DrawRule::FinalRound, FightVerdict::RoundLost},
    };
    for (const JudgeCase& test : cases)
        EXPECT_EQ(judgeField(test.field, test.rule), test.verdict) << test.what;
}

TEST(LadderJudge, RoundCostsAndRatings)
{
    // The loss is the argument plus two at both points: 0 costs 2 and 4 costs 6, so a lost round
    // costs hearts even at zero.
    EXPECT_EQ(heartLoss(0), 2);
    EXPECT_EQ(heartLoss(4), 6);
    EXPECT_EQ(roundRating(true, 5), "完全碾压");
    EXPECT_EQ(roundRating(true, 4), "碾压");
    EXPECT_EQ(roundRating(true, 1), "对线小优");
    EXPECT_EQ(roundRating(false, 6), "被碾压");
    EXPECT_EQ(roundRating(false, 3), "大劣势");
}

// teamOf swaps P1 and P2 when the player stands on the right and keeps the rest of the name, as in
// "P1巨人" to "P2巨人". Note that opposite() answers "左" for "P1", whereas playerSideFor, tested
// below, puts the player on "右" against an opponent stored as "P1".
TEST(LadderSides, OpponentStandsOppositeWhateverItsRecordSays)
{
    EXPECT_EQ(versus_side::opposite("左"), "右");
    EXPECT_EQ(versus_side::opposite("P1"), "左");
    EXPECT_EQ(versus_side::teamOf("P1巨人", "右"), "P2巨人");
    EXPECT_EQ(versus_side::teamOf("P2", "右"), "P1");
    EXPECT_EQ(versus_side::teamOf("P1", "左"), "P1");
    const StageHero stored{.heroName = "Hero_001", .pos_x = -7, .pos_y = 2};
    // The side given decides the sign of x: the stored -7 becomes 7 for "右", and y stays 2.
    EXPECT_EQ(opponentPoint(stored, {8, 0}, "右"), glm::vec2(7, 2));
}

// Each coordinate falls back by itself: x 0 takes the default 8 while y 3 is kept. NaN and 1e9 are
// both replaced, and the default x is then mirrored to -8 for the left side.
TEST(LadderPlacement, ZeroAndWildPositionsTakeTheDefaultPoint)
{
    const StageHero onlyY{.pos_x = 0, .pos_y = 3};
    EXPECT_EQ(opponentPoint(onlyY, {8, -3}, "右"), glm::vec2(8, 3));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const StageHero wild{.pos_x = nan, .pos_y = 1e9f};
    EXPECT_EQ(opponentPoint(wild, {8, -3}, "左"), glm::vec2(-8, -3));
    const PointList defaults{{-8, 0}, {-8, 3}};
    // A tiny x counts as zero, so the hero takes the default point of its own index, here entry 1.
    // A real position is kept, but its z is dropped from 5 to 0.
    EXPECT_EQ(ownPoint({0.000001f, 0, 0}, defaults, 1), glm::vec3(-8, 3, 0));
    EXPECT_EQ(ownPoint({-6, 1, 5}, defaults, 0), glm::vec3(-6, 1, 0));
    // Stored levels are clamped into a range: 99 comes down to 3 and -7 comes up to -1.
    EXPECT_EQ(storedCardLevel(99), 3);
    EXPECT_EQ(storedCardLevel(-7), -1);
}

// With no opponent side given, the player is on the left even though the flag is true. A known
// side gives the player the other one. For a beginner the map changes between 2 and 3: 3 keeps the
// stored map and 2 takes the new one.
TEST(LadderMatchMaking, SideAndMap)
{
    EXPECT_EQ(playerSideFor(std::nullopt, true), "左");
    EXPECT_EQ(playerSideFor(std::string("P1"), false), "右");
    EXPECT_EQ(playerSideFor(std::string(""), true), "右");
    EXPECT_EQ(playerSideFor(std::string(""), false), "左");
    EXPECT_EQ(playerSideFor(std::string("右"), true), "左");
    EXPECT_EQ(matchMapName("战场-密林", 0, {}), "新地图");
    EXPECT_EQ(matchMapName("战场-密林", 3, {.beginner = true}), "战场-密林");
    EXPECT_EQ(matchMapName("战场-密林", 2, {.beginner = true}), "新地图");
}

// Tiers count from 1, so 0 and 10 lie just outside the table on either end.
TEST(LadderMatchMaking, TowerTiersBeyondTheNinthHaveNoTitle)
{
    EXPECT_EQ(towerTierTitle(1), "青铜塔(500~1000)");
    EXPECT_EQ(towerTierTitle(9), "神塔(4000+)");
    EXPECT_EQ(towerTierTitle(10), "");
    EXPECT_EQ(towerTierTitle(0), "");
    EXPECT_EQ(searchTips().size(), 11u);
}

// One record goes through all three outcomes. The loss adds 3 and takes 20, so 1000 becomes 983,
// and the text shows the 1003 in between. The draw pays 50 gold and moves neither the win nor the
// fail counter; the win pays 5 more. Each outcome adds to the match count.
TEST(LadderMatchEnd, ScoreGoldAndCounters)
{
    PlayerData record;
    record.score = 1000;
    record.gold = 100;
    const MatchEndTexts lost = payMatchEnd(record, match_result::kLost);
    EXPECT_THAT(lost.info, ::testing::HasSubstr("1003 - 20"));
    EXPECT_EQ(record.score, 983);
    EXPECT_EQ(record.ladderFail, 1);
    payMatchEnd(record, match_result::kDraw);
    EXPECT_EQ(record.gold, 150);
    EXPECT_EQ(record.ladderWin, 0);
    EXPECT_EQ(record.ladderFail, 1);
    payMatchEnd(record, match_result::kWon);
    EXPECT_EQ(record.ladderCount, 3);
    EXPECT_EQ(record.gold, 155);
}

TEST(LadderMatchEnd, DiceTable)
{
    struct Row {
        int points;
        int gold;
        bool ticket;
        bool talent;
    };
    // Gold is the points divided by ten without the remainder: 81 gives 8, 98 gives 9 and 9 gives
    // 0. A roll of 100 is the exception with 288. Rows 80 and 81 pin the lowest roll that earns a
    // ticket.
    for (const Row& row : {Row{100, 288, true, true}, Row{81, 8, true, false}, Row{80, 8, false, false},
                           Row{9, 0, false, false}, Row{98, 9, true, true}}) {
        const DiceRoll roll = diceRoll(row.points);
        EXPECT_EQ(roll.gold, row.gold) << row.points;
        EXPECT_EQ(roll.ticket, row.ticket) << row.points;
        EXPECT_EQ(roll.talent, row.talent) << row.points;
    }
}

TEST(LadderMatchEnd, TalentsThenGoldWhenAllOwned)
{
    PlayerData record;
    record.gold = 0;
    Random source(7);
    // Four grants use up the talents without touching the gold; the fifth finds none left and pays
    // 50 gold instead.
    for (int i = 0; i < 4; ++i)
        EXPECT_THAT(grantLadderTalent(record, source), ::testing::HasSubstr("天赋"));
    EXPECT_EQ(record.gold, 0);
    EXPECT_THAT(grantLadderTalent(record, source), ::testing::HasSubstr("50"));
    EXPECT_EQ(record.gold, 50);
    LadderHis history;
    // New results go to the front, so round 10, added second, is the first in the list.
    addToHistory(history, LadderResult{.round = 3});
    addToHistory(history, LadderResult{.round = 10});
    EXPECT_EQ(history.list.front().round, 10);
}

} // namespace
} // namespace zorvak::testing

namespace zorvak::testing {
namespace {

// The readout cuts decimals rather than rounding them, so a resistance of 45.9 shows as 45%. Move
// speed is shown times 100, 0.035 as 3.5. The shield stands in brackets only while it is above
// zero.
TEST(UnitInspection, ReadoutOfAUnit)
{
    HeroBase unit;
    unit.HeroNickName = "刀螂";
    unit.HeroLv = 3;
    unit.Hp = 800;
    unit.Shield = 120;
    unit.HpMax = 1000;
    unit.moveSpeed = 0.035f;
    unit.attackCD = 1.5f;
    unit.srcPhyResist = 45.9f;
    const UnitReadout out = readoutOf(unit);
    EXPECT_EQ(out.name, "刀螂 Lv3");
    EXPECT_EQ(out.hitPoints, "800(120)/ 1000");
    EXPECT_EQ(out.moveSpeed, "3.5");
    EXPECT_EQ(out.attackInterval, "1.5s");
    EXPECT_EQ(out.physicalResist, "45%");
    unit.Shield = 0;
    EXPECT_EQ(readoutOf(unit).hitPoints, "800/ 1000");
}

TEST(UnitInspection, CooldownWithoutAMaximumIsEmpty)
{
    // A maximum of zero must give 0 and not divide. Otherwise the result is a percentage: 3 of 12
    // is 25.
    EXPECT_FLOAT_EQ(cooldownProgress(3, 0), 0);
    EXPECT_FLOAT_EQ(cooldownProgress(3, 12), 25);
    EXPECT_EQ(careerIcon("法师"), "0UI/Hero/职业图标/icJob_L@1");
    EXPECT_EQ(careerIcon("厨师"), "");
}

} // namespace
} // namespace zorvak::testing
