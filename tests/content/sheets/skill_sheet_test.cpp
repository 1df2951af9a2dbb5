// The sheet of skills shows each active card once, the fusion products included, and no passive card or proc.

#include "content/sheets/skill_sheet.h"
#include "game/core/catalogue/card_catalogue.h"
#include "game/skills/frame/card_text_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace zorvak::testing {
namespace {

TEST(SkillSheetTest, ShowsEveryActiveCardOnceAndNoPassiveOne)
{
    fillSkillCardTexts();
    std::set<std::string> active;
    for (const std::string& name : cardModels().keys())
        if (cardModels().find(name)->skillActionType == SkillActionType::主动)
            active.insert(name);
    const std::vector<std::string_view> shown = skillSheetCards();
    const std::set<std::string> onSheet(shown.begin(), shown.end());
    EXPECT_EQ(onSheet.size(), shown.size()) << "a card shows twice";
    for (const std::string& card : active)
        EXPECT_TRUE(onSheet.contains(card)) << card << " is active and missing";
    for (const std::string& card : onSheet)
        EXPECT_TRUE(active.contains(card)) << card << " is not an active card";
}

} // namespace
} // namespace zorvak::testing
