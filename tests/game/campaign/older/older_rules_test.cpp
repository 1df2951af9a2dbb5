// The rules of the older campaign that need no scene: chest texts, the stage buttons of the chapter list, the coin
// display and the buy buttons' names.

#include "game/campaign/older/camp_list_manage.h"
#include "game/campaign/older/campaign_map.h"
#include "game/campaign/older/chest_drops.h"
#include "game/core/core_fixture.h"
#include "platform/random.h"

#include <gmock/gmock.h>

namespace zorvak {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;

TEST(ChestText, EntriesNeedASeparatorBeforeThem)
{
    EXPECT_THAT(chestEntries("|苹果X2=100几率|可乐X1=0几率"),
                ElementsAre(FieldsAre("苹果", 2, 100), FieldsAre("可乐", 1, 0)));
    EXPECT_THAT(chestEntries(" 橙子X3=50几率$咖啡X1=10几率"),
                ElementsAre(FieldsAre("橙子", 3, 50), FieldsAre("咖啡", 1, 10)));
    // The first entry has nothing before it and is not read.
    EXPECT_THAT(chestEntries("苹果X2=100几率|榴莲X1=5几率"), ElementsAre(FieldsAre("榴莲", 1, 5)));
    EXPECT_THAT(chestEntries("什么也没有"), ElementsAre());
    // A count too large for the record pays nothing rather than wrapping round.
    EXPECT_THAT(chestEntries("|苹果X99999999999=100几率"), ElementsAre(FieldsAre("苹果", 0, 100)));
}

TEST(ChestText, OpeningPaysTheWonEntriesIntoTheFoodStacks)
{
    rng().seed(3);
    PlayerData record;
    record.foodList.push_back({.itemName = "苹果", .itemCount = 1, .itemType = "食物"});
    const std::vector<PlayerItemInfo> won = openChest("|苹果X2=100几率|可乐X1=0几率|神秘果X1=100几率", record);
    ASSERT_EQ(won.size(), 2U);
    EXPECT_EQ(won[0].itemName, "苹果");
    EXPECT_EQ(won[0].itemCount, 2);
    EXPECT_EQ(won[0].iconImagePath, "Icon/Item/item苹果");
    // A name that is no known food has no icon and is kept as food all the same.
    EXPECT_EQ(won[1].iconImagePath, "");
    EXPECT_THAT(record.foodList, ElementsAre(FieldsAre("苹果", 3, "食物"), FieldsAre("神秘果", 1, "食物")));
}

TEST(StageButtons, TheProgressOpensTheNextStageAndNothingPastTheForest)
{
    struct Case {
        int passed;
        int lastOpen;
    };
    for (const Case c : {Case{0, 1}, Case{5, 6}, Case{10, 11}, Case{19, 11}, Case{40, 11}}) {
        const std::vector<StageButton> buttons = stageButtons(20, c.passed);
        ASSERT_EQ(buttons.size(), 20U);
        for (const StageButton& button : buttons)
            EXPECT_EQ(button.open, button.curNo <= c.lastOpen) << c.passed << " cleared, stage " << button.curNo;
    }
}

TEST(ShopCoins, ShowOneDecimalWithoutATrailingZero)
{
    EXPECT_EQ(CampaignMap::coinText(19), "19");
    EXPECT_EQ(CampaignMap::coinText(19.5f), "19.5");
    EXPECT_EQ(CampaignMap::coinText(3 * 0.1f), "0.3");
    EXPECT_EQ(CampaignMap::coinText(0), "0");
}

TEST(ShopButtons, TheButtonNameChoosesTheOffer)
{
    struct Case {
        const char* name;
        int slot;
    };
    for (const Case c : {Case{"1", 0}, Case{"3", 2}, Case{"5", 4}, Case{"6", 0}, Case{"0", 0}, Case{"", 0},
                         Case{"12", 0}, Case{"购买", 0}})
        EXPECT_EQ(CampaignMap::slotOfButtonName(c.name), c.slot) << c.name;
}

} // namespace
} // namespace zorvak
