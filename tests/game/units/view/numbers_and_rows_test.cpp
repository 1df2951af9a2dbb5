/*
 * Checks the numbers and texts that fight views show, by calling plain functions without a world
 * or a scene. Damage amounts become clamped digits with a shift, a unit's totals become texts and
 * bars measured against the fight's maxima, and the end-of-fight lines are held to their count,
 * uniqueness and length. The first two tests run through tables of cases, and a failing check
 * prints the amount or the case's description.
 */
#include "game/units/hero/hero_base_state.h"
#include "game/units/view/damage_digits.h"
#include "game/units/view/fight_total_row.h"
#include "game/units/view/panel_fight_end_talk.h"
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <set>

namespace zorvak::testing {
namespace {

struct DigitsCase {
    int amount;
    std::string_view text;
    float shift;
};

TEST(DamageDigitsTest, ShowsUpToFourDigitsCentredOverTheUnit)
{
    // The shift grows by 0.2 a digit from 0.3: two digits give 0.5, four give 0.9. Amounts above
    // 9999 show as 9999 and negative ones as 0, and the shift follows the clamped text, so -12345
    // is placed like a single digit.
    const DigitsCase cases[] = {
        {7, "7", 0.3f},       {0, "0", 0.3f},        {42, "42", 0.5f},      {123, "123", 0.7f}, {1111, "1111", 0.9f},
        {9999, "9999", 0.9f}, {10000, "9999", 0.9f}, {12345, "9999", 0.9f}, {-5, "0", 0.3f},    {-12345, "0", 0.3f},
    };
    for (const DigitsCase& c : cases) {
        const DamageDigits digits = damageDigits(c.amount);
        EXPECT_EQ(digits.text, c.text) << c.amount;
        EXPECT_FLOAT_EQ(digits.shift, c.shift) << c.amount;
    }
    EXPECT_EQ(digitPicture('3'), "0UI/UI/#伤害数字/3");
}

// One unit's totals and the fight's maxima go in, the whole expected row comes out. Maxima are in
// the order dealt, taken, stun; the expected row holds its four texts first and then the three
// bars in percent.
struct RowCase {
    const char* what;
    int dealt;
    int taken;
    float stun;
    int kills;
    FightTotalMaxima maxima;
    FightTotalRow expected;
};

TEST(FightTotalRowTest, ScalesTheBarsToTheBestOfTheFight)
{
    // Bars are percentages of the maximum: 250 of 1000 gives 25, and 10 of 30 gives 33. A maximum
    // of 0 must give an empty bar and not a division by zero. No kills leave the kill text empty.
    // In the large case 30000000 * 100 is 3000000000, beyond a 32-bit int, so the product needs a
    // wider type.
    const RowCase cases[] = {
        {"a quarter of the best damage",
         250,
         500,
         1.5f,
         3,
         {1000, 1000, 3},
         {"250", "500", "1.5", "击杀 3", 25, 50, 50}},
        {"nobody stunned anybody", 10, 0, 0, 0, {30, 20, 0}, {"10", "0", "0.0", "", 33, 0, 0}},
        {"an empty fight", 0, 0, 0, 0, {0, 0, 0}, {"0", "0", "0.0", "", 0, 0, 0}},
        {"halves round away from zero", 1, 1, 0.25f, 1, {1, 1, 0.25f}, {"1", "1", "0.3", "击杀 1", 100, 100, 100}},
        {"large totals do not overflow",
         30000000,
         30000000,
         2,
         0,
         {60000000, 30000000, 8},
         {"30000000", "30000000", "2.0", "", 50, 100, 25}},
    };
    for (const RowCase& c : cases) {
        HeroBaseState unit;
        unit.TotalRealDamage = c.dealt;
        unit.TotalBeRealDamage = c.taken;
        unit.TotalStunTime = c.stun;
        unit.TotalKillCount = c.kills;
        const FightTotalRow row = fightTotalRow(unit, c.maxima);
        EXPECT_EQ(row.text_输出, c.expected.text_输出) << c.what;
        EXPECT_EQ(row.text_承伤, c.expected.text_承伤) << c.what;
        EXPECT_EQ(row.text_控制, c.expected.text_控制) << c.what;
        EXPECT_EQ(row.text_击杀, c.expected.text_击杀) << c.what;
        EXPECT_EQ(row.slider_输出, c.expected.slider_输出) << c.what;
        EXPECT_EQ(row.slider_承伤, c.expected.slider_承伤) << c.what;
        EXPECT_FLOAT_EQ(row.slider_控制, c.expected.slider_控制) << c.what;
    }
}

TEST(EndTalkLinesTest, NinetyWinAndHundredEighteenLossLinesOfAtMostTwentyCharacters)
{
    const auto check = [](const std::vector<std::string>& lines, std::size_t count) {
        EXPECT_EQ(lines.size(), count);
        // A set drops duplicates, so its size equals the count just when all lines differ.
        EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), count) << "no line twice";
        for (const std::string& line : lines) {
            EXPECT_FALSE(line.empty());
            // Code points are counted because a Chinese character takes three bytes in UTF-8, and
            // size() would report about three times the length.
            EXPECT_LE(codePointCount(line), 20u) << line;
        }
    };
    check(CommonFightEndTalk::winTexts(), 90);
    check(CommonFightEndTalk::failTexts(), 118);
    const std::string win = CommonFightEndTalk::RandomWinText();
    // The iterators come from separate calls, so winTexts() has to return the same container each
    // time for the comparison to be valid. The draw is random, hence the check for membership and
    // not for a fixed line.
    EXPECT_NE(std::find(CommonFightEndTalk::winTexts().begin(), CommonFightEndTalk::winTexts().end(), win),
              CommonFightEndTalk::winTexts().end());
}

} // namespace
} // namespace zorvak::testing
