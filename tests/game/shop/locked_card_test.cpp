// Innate cards that their heroes have not unlocked (below level 1, shown with a lock) take part in no merge: not in
// the storage box, not by the info panel's level-up, however many of them the shop holds.

#include "game/shop/card/card.h"
#include "game/shop/shop_fixture.h"

namespace zorvak {
namespace {

TEST_F(ShopTest, ThreeLockedCardsOfAKindNeitherMergeNorOfferALevelUp)
{
    ShopManageV0& shop = openRound(4, {"吹风:-1", "吹风:-1", "吹风:-1"}, "刚毅:-1,刚毅:-1,刚毅:-1");
    const auto locked = cardIn(*shop.heroBG[0], "吹风").get<Card>()->skillCard;
    EXPECT_FALSE(shop.IsCanCardLvUp(*locked));
    shop.Pub_CardUp(locked->CardID);
    world().step();
    EXPECT_EQ(hero(1), "吹风:-1");
    EXPECT_EQ(hero(2), "吹风:-1");
    EXPECT_EQ(hero(3), "吹风:-1");
    shop.CheckLVUP(*cardIn(*shop.mySkillBG, "刚毅").get<Card>()->skillCard);
    world().step();
    EXPECT_EQ(storage(), "刚毅:-1,刚毅:-1,刚毅:-1");
}

} // namespace
} // namespace zorvak
