/*
 * Checks the player's lasting progress: hero experience, item stacks, gear and passed map levels.
 * The helpers work on the record held by the GameMan singleton, so SetUp installs a new start
 * record, and tests watch the preference key to see which calls save. Several lookups make a
 * missing entry as they go, and callers keep the returned references, so both the making and the
 * stability of entries are covered.
 */
#include "core_fixture.h"
#include "game/core/progress/hero_data_manage.h"
#include "game/core/progress/player_data_common.h"
#include "game/core/progress/player_stage_progress_manage.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"

#include <limits>

namespace zorvak {
namespace {

class ProgressTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        GameMan::Instance().playData = std::make_shared<PlayerData>(newStartRecord());
    }
    // Looks the record up anew at each call and needs the playData that SetUp has installed.
    PlayerData& record() { return *GameMan::Instance().playData; }
};

TEST_F(ProgressTest, ExperienceLevelsUpAlongTheDoublingCurve)
{
    struct Case {
        int lv, curExp, add;
        int wantLv, wantExp, wantMax;
    };
    // A level needs 100 * 2^(level - 1) experience. Adding 350 at level 1 spends 100, then 200,
    // and leaves 50 of 400 at level 3. At level 26 the need would be 3,355,443,200, beyond the int
    // range, so it is held at the largest int.
    const std::vector<Case> cases = {
        {1, 0, 99, 1, 99, 100},
        {1, 0, 100, 2, 0, 200},
        {1, 0, 350, 3, 50, 400},
        {3, 390, 10, 4, 0, 800},
        {26, 0, 5, 26, 5, std::numeric_limits<int>::max()},
    };
    for (const Case& test : cases) {
        // MaxExp is left unset on purpose of the check below: AddExp fills it in even when no
        // level is gained.
        HeroData hero{.HeroCode = "Hero_001", .Lv = test.lv, .CurExp = test.curExp};
        HeroDataManage::AddExp(hero, test.add);
        EXPECT_EQ(hero.Lv, test.wantLv) << test.add;
        EXPECT_EQ(hero.CurExp, test.wantExp) << test.add;
        EXPECT_EQ(hero.MaxExp, test.wantMax) << test.add;
    }
}

TEST_F(ProgressTest, LookupsMakeRecordsOnlyWhereTheyShould)
{
    HeroData& made = HeroDataManage::FindHeroData("Hero_009");
    EXPECT_EQ(made.Lv, 1);
    EXPECT_EQ(made.MaxExp, 100);
    EXPECT_TRUE(preferences().hasKey("PCPlayerData5")) << "a made record is saved";

    HeroModel notOwned;
    notOwned.HeroName = "Hero_010";
    // The lookup by model gives null for a hero the player does not own, whereas the lookup by
    // name above makes a record without asking.
    EXPECT_EQ(HeroDataManage::FindHeroData(notOwned), nullptr);
    HeroModel owned;
    owned.HeroName = "Hero_002";
    EXPECT_NE(HeroDataManage::FindHeroData(owned), nullptr);
    // The two records are Hero_009 and Hero_002; the refused Hero_010 left none behind.
    EXPECT_EQ(record().heroDataList.size(), 2u);
}

TEST_F(ProgressTest, ReturnedRecordsSurviveLaterAppends)
{
    HeroData& first = HeroDataManage::FindHeroData("Hero_001");
    for (int hero = 2; hero <= 16; ++hero)
        HeroDataManage::FindHeroData(fmt::format("Hero_{:03}", hero));
    // Writing through the old reference after 15 more records tests that growth does not move
    // existing ones. A plain vector could reallocate and leave the reference dangling.
    first.Lv = 7;
    EXPECT_EQ(HeroDataManage::FindHeroData("Hero_001").Lv, 7);

    Gear piece;
    piece.uuid = "one";
    record().gearInventory.AddItem(piece);
    Gear* held = record().gearInventory.GetUUID("one");
    for (int more = 0; more < 40; ++more)
        record().gearInventory.AddItem(Gear{});
    held->Enhancement = 4;
    EXPECT_EQ(record().gearInventory.GetUUID("one")->Enhancement, 4);
}

TEST_F(ProgressTest, ItemStacksRefuseWhatTheyCannotHold)
{
    Inventory& items = record().itemInventory;
    EXPECT_FALSE(items.AddItem("龙之血脉", 0));
    EXPECT_FALSE(items.AddItem("没有这个", 3));
    EXPECT_TRUE(items.AddItem("龙之血脉", 2));
    EXPECT_TRUE(items.AddItem("龙之血脉", 3));
    EXPECT_EQ(items.GetItemCount("龙之血脉"), 5);
    // Taking 6 from a stack of 5 is refused as a whole, so the next removal of 2 still leaves 3.
    EXPECT_FALSE(items.RemoveItem("龙之血脉", 6));
    EXPECT_TRUE(items.RemoveItem("龙之血脉", 2));
    EXPECT_EQ(items.GetItemCount("龙之血脉"), 3);
    EXPECT_TRUE(items.RemoveItem("龙之血脉", 3));
    // A stack that reaches zero is erased and not kept as an empty entry.
    EXPECT_TRUE(items.itemList.empty());
    // The unknown id is put in directly, because AddItem would refuse it.
    items.itemList.push_back({.ItemId = "旧物品", .Count = 1});
    items.AddItem("背刺", 1);
    const auto all = items.GetAllItems();
    ASSERT_EQ(all.size(), 1u) << "a stack of an unknown id is skipped";
    EXPECT_EQ(all[0].first->id, "背刺");
}

TEST_F(ProgressTest, GearIsFoundByUuidAndByKind)
{
    GearInventory& gear = record().gearInventory;
    gear.AddItem(Gear{.bigType = "装备", .uuid = "a"});
    gear.AddItem(Gear{.bigType = "图腾", .uuid = "b"});
    gear.AddItem(Gear{.bigType = "装备", .uuid = "c"});
    const auto worn = gear.GetAllItems("装备");
    ASSERT_EQ(worn.size(), 2u);
    // The filtered list keeps the order of adding, so c follows a.
    EXPECT_EQ(worn[1]->uuid, "c");
    EXPECT_TRUE(gear.RemoveItem("b"));
    EXPECT_FALSE(gear.RemoveItem("b"));
    EXPECT_EQ(gear.GetUUID("b"), nullptr);
}

TEST_F(ProgressTest, OlderMapProgressIsRaisedNeverLowered)
{
    Constant::ZhanYi_CurDifficulty = "简单";
    Constant::ZhanYi_CurMapName = "地牢";
    EXPECT_EQ(PlayerStageProgressManage::GetPassLv("简单", "地牢"), 0);
    EXPECT_FALSE(preferences().hasKey("PCPlayerData5")) << "the made entry is not saved";
    // Button indices start at zero and passed levels at one, so index 2 stores level 3. Index 0
    // later would mean level 1, which is lower and changes nothing.
    Constant::ZhanYi_CurBtnLvIndex = 2;
    PlayerStageProgressManage::SetPassLv();
    EXPECT_EQ(PlayerStageProgressManage::GetPassLv("简单", "地牢"), 3);
    EXPECT_TRUE(preferences().hasKey("PCPlayerData5"));
    Constant::ZhanYi_CurBtnLvIndex = 0;
    PlayerStageProgressManage::SetPassLv();
    EXPECT_EQ(PlayerStageProgressManage::GetPassLv("简单", "地牢"), 3);
    Constant::ZhanYi_CurMapName = "别处";
    PlayerStageProgressManage::SetPassLv();
    EXPECT_EQ(record().diffiStageInfoList[0].pspList.size(), 1u) << "setting makes no entries";
    // These values are static and CoreTest does not reset them, so they are cleared here to keep
    // them out of later tests.
    Constant::ZhanYi_CurDifficulty.clear();
    Constant::ZhanYi_CurMapName.clear();
}

TEST_F(ProgressTest, FoodViewsCarryTheirExperienceAndIcon)
{
    const PlayerItemInfo coffee = HeroDataManage::GetPlayerItemInfo("咖啡");
    EXPECT_EQ(coffee.foodExp, 60);
    EXPECT_EQ(coffee.iconImagePath, "Icon/Item/item咖啡");
    EXPECT_EQ(coffee.itemCount, 1);
    // An item without a food entry still gives a usable view, with no experience and no icon.
    const PlayerItemInfo other = HeroDataManage::GetPlayerItemInfo(PlayerItem{"石头", 4, "杂物"});
    EXPECT_EQ(other.foodExp, 0);
    EXPECT_EQ(other.iconImagePath, "");
    EXPECT_EQ(other.itemType, "杂物");

    std::vector<PlayerItem> food;
    // Equal names merge into one stack, 2 + 3 = 5, and a new name gets its own.
    PlayerDataCommon::AddItem(food, {"苹果", 2, "食物"});
    PlayerDataCommon::AddItem(food, {"苹果", 3, "食物"});
    PlayerDataCommon::AddItem(food, {"可乐", 1, "食物"});
    ASSERT_EQ(food.size(), 2u);
    EXPECT_EQ(food[0].itemCount, 5);
}

} // namespace
} // namespace zorvak
