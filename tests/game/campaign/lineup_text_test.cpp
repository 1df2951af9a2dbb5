/*
 * Checks the parser that turns a line of text into a lineup of units with their levels and cards,
 * or into nothing when the text is malformed.
 */
#include "game/campaign/lineup_text.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

TEST(LineupText, UnitsAndCardsReadInTheirOrder)
{
    // The doubled bar leaves an empty part, which is skipped, so four parts give three units.
    // Level 0 is accepted, and an empty text is a valid empty lineup.
    const auto lineup = lineupFromText("Hero_001=3:反击=2,刚毅=1|Hero_005=12||FM豪猪=1:陷阱=0");
    ASSERT_TRUE(lineup);
    ASSERT_EQ(lineup->curHeroList.size(), 3u);
    const StageHero& first = lineup->curHeroList[0];
    EXPECT_EQ(first.heroName, "Hero_001");
    EXPECT_EQ(first.heroLv, 3);
    ASSERT_EQ(first.skillList.size(), 2u);
    EXPECT_EQ(first.skillList[1].CardName, "刚毅");
    EXPECT_EQ(first.skillList[1].CardLv, 1);
    EXPECT_EQ(lineup->curHeroList[1].heroLv, 12);
    EXPECT_TRUE(lineup->curHeroList[1].skillList.empty());
    EXPECT_EQ(lineup->curHeroList[2].skillList.at(0).CardLv, 0);
    EXPECT_TRUE(lineupFromText("")->curHeroList.empty());
}

TEST(LineupText, AUnitOrCardWithoutItsNameOrLevelSpoilsTheText)
{
    for (std::string_view text : {"Hero_001", "Hero_001=", "=3", "Hero_001=x", "Hero_001=3:反击", "Hero_001=3:反击=2,",
                                  "Hero_001=3:=2", "Hero_001=3|Hero_002=1.5"})
        EXPECT_FALSE(lineupFromText(text)) << text;
}

} // namespace
} // namespace zorvak
