#include "engine/scene/game_object.h"
#include "game/shop/ladder/shop_manage_v0.h"
#include "game/shop/offer/shop_item.h"
#include "game/shop/shop_fixture.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

/// A bought slot shows that it is sold, and nothing of the price it had: no price tag and no price badge.
TEST_F(ShopTest, ASoldSlotDropsItsPriceBadge)
{
    ShopManageV0& shop = openRound(4, {"刚毅:1"}, {}, 50);
    ShopItem* badged = nullptr;
    // A badge comes with one offer in ten or so: refresh until one shows.
    for (int refresh = 0; refresh < 200 && !badged; ++refresh) {
        shop.RefreshCards();
        for (const Ref<ShopItem>& slot : shop.shopItemList)
            if (slot->Image_off50->activeSelf())
                badged = slot.get();
    }
    ASSERT_NE(badged, nullptr);
    badged->Btn_Buy();
    ASSERT_TRUE(badged->isBuged);
    EXPECT_TRUE(badged->soldMark->activeSelf());
    EXPECT_FALSE(badged->priceTag->activeSelf());
    EXPECT_FALSE(badged->Image_off50->activeSelf());
    shop.RefreshCards();
    EXPECT_FALSE(badged->soldMark->activeSelf()) << "a refresh makes the slot buyable again";
}

} // namespace
} // namespace zorvak
