#include "game/menu/levels/level_unlocks.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

struct GreenCase {
    int playerLv;
    std::vector<bool> green;
};

TEST(LevelList, PassedRowsAreGreenExceptTheLastOneReached)
{
    const auto& table = levelUpUnlocks();
    ASSERT_EQ(table.size(), 7u);
    const std::vector<GreenCase> cases = {
        {.playerLv = 0, .green = {false, false, false, false, false, false, false}},
        {.playerLv = 1, .green = {false, false, false, false, false, false, false}},
        {.playerLv = 4, .green = {true, true, true, false, false, false, false}},
        {.playerLv = 12, .green = {true, true, true, true, false, false, false}},
        {.playerLv = 20, .green = {true, true, true, true, true, true, true}},
    };
    for (const GreenCase& row : cases)
        EXPECT_EQ(passedRowFlags(table, row.playerLv), row.green) << "level " << row.playerLv;
}

TEST(LevelList, EachKindOfUnlockHasItsFrameTitleAndText)
{
    const auto skill = levelUnlockCell({.Name = "火焰冲击", .Type = "肉鸽技能"});
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->framePath, "0UI/Fight/#通用弹窗/item@1");
    EXPECT_EQ(skill->title, "自由技能");
    EXPECT_EQ(skill->memo, "火焰冲击");
    const auto super = levelUnlockCell({.Name = "凤凰重生", .Type = "肉鸽大招技能"});
    EXPECT_EQ(super->framePath, "0UI/Fight/#通用弹窗/item@5");
    EXPECT_EQ(super->title, "自由超绝技能");
    const auto upgrade = levelUnlockCell({.Name = "治疗加护盾", .Type = "肉鸽进阶"});
    EXPECT_EQ(upgrade->title, "进阶 - 生命护盾");
    EXPECT_EQ(upgrade->framePath, "0UI/Fight/#通用弹窗/item@3");
    EXPECT_FALSE(upgrade->memo.empty());
    // The table's two trap upgrades name no item: the frame and the id, nothing else.
    const auto missing = levelUnlockCell(levelUpUnlocks()[2].items.at(0));
    EXPECT_EQ(missing->name, "陷阱增量伤害");
    EXPECT_EQ(missing->framePath, "0UI/Fight/#通用弹窗/item@3");
    EXPECT_TRUE(missing->iconPath.empty());
    EXPECT_TRUE(missing->memo.empty());
    EXPECT_FALSE(levelUnlockCell({.Name = "火焰冲击", .Type = "别的"}));
}

} // namespace
} // namespace zorvak
