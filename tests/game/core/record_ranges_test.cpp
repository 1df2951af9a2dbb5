/*
 * Reads extreme and ordinary records from JSON, passes them through holdRecordToRanges, and checks
 * which values it changes in place and which it leaves. The bounds are tested by the arithmetic
 * they must survive, not by their exact values.
 */
#include "game/core/records/player_data.h"
#include "game/core/state/record_ranges.h"
#include "platform/json_record.h"

#include <gtest/gtest.h>

#include <climits>

namespace zorvak {
namespace {

TEST(RecordRangesTest, NumbersAtTheEndsOfTheirRangeAreHeldWhereThePlayCanAddToThem)
{
    PlayerData record;
    ASSERT_TRUE(readRecord(R"({"PlayerLv":2147483647,"gold":2147483647,"score":-2147483648,
        "playerCampStageData":{"普通关卡通关进度":2147483647},
        "heroDataList":[{"HeroCode":"Hero_001","Lv":2147483647,"CurExp":-5}]})",
                           record)
                    .ok());
    const std::vector<std::string> repairs = holdRecordToRanges(record);
    // Six values are out of range: PlayerLv, gold, score, the stage progress, the hero's Lv and
    // CurExp. Each gives one entry.
    EXPECT_EQ(repairs.size(), 6u);
    EXPECT_EQ(repairs.front(), "PlayerLv 2147483647 -> 9999");
    // What the hub, the shops and a fight add or multiply stays far inside an int.
    EXPECT_LT(static_cast<long long>(record.gold) * 100, INT_MAX);
    // Widening to long long keeps the check itself from overflowing. The floor for score may be no
    // lower than -21474836, as 100 times that is -2147483600.
    EXPECT_GT(static_cast<long long>(record.score) * 100, INT_MIN);
    EXPECT_LT(static_cast<long long>(record.heroDataList.front().Lv) * 60, INT_MAX);
    EXPECT_LT(record.playerCampStageData.普通关卡通关进度 + 1, INT_MAX);
    EXPECT_EQ(record.heroDataList.front().CurExp, 0);
}

TEST(RecordRangesTest, ARecordThatPlayCanMakeIsLeftAsItIs)
{
    PlayerData record;
    ASSERT_TRUE(readRecord(R"({"PlayerLv":30,"gold":50000,"score":-40,"ladderFail":3,
        "heroDataList":[{"HeroCode":"Hero_004","Lv":0,"碎片Count":10}]})",
                           record)
                    .ok());
    // The hold edits its argument, so a copy is needed to compare with.
    const PlayerData before = record;
    EXPECT_TRUE(holdRecordToRanges(record).empty());
    EXPECT_EQ(writeRecord(record), writeRecord(before));
}

} // namespace
} // namespace zorvak
