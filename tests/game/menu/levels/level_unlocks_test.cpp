/*
 * Checks how the table of level unlocks turns into rows and cells. passedRowFlags marks whole rows
 * from the player's level, levelUnlockCell turns one item into frame, title, icon and text, and
 * UnlockCellRefs::fill puts an item's picture onto an Image. The first two run as plain tests
 * without a world; the last needs the fixture for its scene object.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/core/core_fixture.h"
#include "game/menu/levels/level_unlocks.h"
#include "game/menu/levels/unlock_cell_refs.h"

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
    // The expected lists below hold seven flags each, so a table of another length would fail
    // every comparison; this stops first.
    ASSERT_EQ(table.size(), 7u);
    // Green fills from the top: level 4 gives three green rows, level 12 one more and level 20 all
    // seven, while levels 0 and 1 give none.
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
    // An unknown Type yields no cell at all, even with a Name that works under another Type.
    EXPECT_FALSE(levelUnlockCell({.Name = "火焰冲击", .Type = "别的"}));
}

using UnlockCellTest = CoreTest;

// The trap upgrades name no item: a cell shows the picture the screen keeps for them, and hides its icon without one.
TEST_F(UnlockCellTest, AnUnlockWithoutAnItemShowsTheScreensOwnIconOrNone)
{
    Image& icon = world().createObject("icon").add<Image>();
    const LVUnlockItem trap = levelUpUnlocks()[2].items.at(0);
    UnlockCellRefs cell{.icon = &icon, .blankIconPrefix = "Icon/进阶_"};
    // With a prefix set, the picture is that prefix followed directly by the item's Name.
    cell.fill(trap);
    EXPECT_EQ(icon.picture, "Icon/进阶_陷阱增量伤害");
    EXPECT_TRUE(icon.object().activeSelf());
    cell.blankIconPrefix.clear();
    cell.fill(trap);
    EXPECT_FALSE(icon.object().activeSelf());
    // An unlock with an icon of its own keeps it, prefix or not.
    cell.blankIconPrefix = "Icon/进阶_";
    // The icon was switched off by the fill before, so this also shows that fill switches the same
    // object on again.
    cell.fill({.Name = "火焰冲击", .Type = "肉鸽技能"});
    EXPECT_EQ(icon.picture, levelUnlockCell({.Name = "火焰冲击", .Type = "肉鸽技能"})->iconPath);
    EXPECT_TRUE(icon.object().activeSelf());
}

} // namespace
} // namespace zorvak
