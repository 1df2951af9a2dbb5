/*
 * Checks buyOffer on player records built by hand, then the two offer lists that ShopManage makes.
 * A purchase changes both the offer and the record, and its outcome tells whether it went through,
 * why not, and which hero was met or unlocked. Refusals are tested by comparing the whole record
 * with a copy taken before. Ad offers also leave their claim in the record, which outlives the
 * offer object.
 */
#include "game/menu/shop/shop_manage.h"
#include "game/menu/shop/shop_purchase.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorvak {
namespace {

// The defaults describe five scrolls, so a test names only what it varies. Fields not listed here,
// such as ID and isSoldOut, keep their own defaults.
SellItemInfo offerOf(SellunitEnum unit, int price, SellItemTypeEnum kind = SellItemTypeEnum::道具,
                     std::string code = "升级卷轴", int count = 5)
{
    return SellItemInfo{
        .itemTypeEnum = kind, .sellunitEnum = unit, .itemCode = std::move(code), .count = count, .price = price};
}

struct ShortCase {
    SellunitEnum unit;
    const char* refusal;
};

TEST(ShopPurchase, TooLittleOfTheCurrencyChangesNothing)
{
    for (const ShortCase& row : {ShortCase{SellunitEnum::金币, "金币不足"}, ShortCase{SellunitEnum::钻石, "钻石不足"},
                                 ShortCase{SellunitEnum::广告次数, "广告次数不足"}}) {
        PlayerData record;
        // Each balance is one below the price of 600, the narrowest shortage there is, so a
        // comparison that is off by one would show.
        record.gold = 599;
        record.diamond = 599;
        record.ADSeeCount = 599;
        const PlayerData before = record;
        SellItemInfo offer = offerOf(row.unit, 600);
        // The ID speaks of ten ads, yet 599 watched ads are refused against a price of 600: the
        // price decides, not the number in the ID.
        offer.ID = "广告10次奖励";
        const PurchaseOutcome outcome = buyOffer(offer, record);
        EXPECT_FALSE(outcome.bought);
        EXPECT_EQ(outcome.refusal, row.refusal);
        EXPECT_FALSE(offer.isSoldOut);
        EXPECT_EQ(record, before);
    }
}

TEST(ShopPurchase, AnOfferIsBoughtOnceForExactlyItsPrice)
{
    PlayerData record;
    // Exactly the price is enough: 2000 - 2000 leaves 0.
    record.gold = 2000;
    SellItemInfo offer = offerOf(SellunitEnum::金币, 2000, SellItemTypeEnum::道具, "升级卷轴", 10);
    EXPECT_TRUE(buyOffer(offer, record).bought);
    EXPECT_EQ(record.gold, 0);
    EXPECT_TRUE(offer.isSoldOut);
    EXPECT_EQ(record.itemInventory.GetItemCount("升级卷轴"), 10);
    // A second tap on the same offer, however much gold there is, buys nothing.
    record.gold = 5000;
    const PlayerData after = record;
    const PurchaseOutcome again = buyOffer(offer, record);
    EXPECT_FALSE(again.bought);
    // A sold-out offer is refused without a text, unlike a shortage, which names its currency.
    EXPECT_TRUE(again.refusal.empty());
    EXPECT_EQ(record, after);
}

TEST(ShopPurchase, AnItemTheCatalogueLacksIsRefusedBeforePaying)
{
    PlayerData record;
    const PlayerData before = record;
    SellItemInfo offer = offerOf(SellunitEnum::金币, 100, SellItemTypeEnum::道具, "没有这个东西");
    EXPECT_FALSE(buyOffer(offer, record).bought);
    EXPECT_EQ(record, before);
}

TEST(ShopPurchase, AdOffersAreClaimedOnceWithoutSpendingTheAdsWatched)
{
    const auto offers = ShopManage::Get广告商店List();
    ASSERT_EQ(offers.size(), 6u);
    PlayerData record;
    // With no heroes in the record, the first claim has to create the entry itself: level 0 with
    // five shards, met but not yet unlocked.
    record.heroDataList.clear();
    SellItemInfo first = offers[0];
    const PurchaseOutcome met = buyOffer(first, record);
    EXPECT_TRUE(met.bought);
    EXPECT_EQ(met.metHero, "Hero_009");
    ASSERT_EQ(record.heroDataList.size(), 1u);
    EXPECT_EQ(record.heroDataList[0].Lv, 0);
    EXPECT_EQ(record.heroDataList[0].碎片Count, 5);
    // The claim is kept in the record, and this entry is what a newly made list is checked
    // against.
    EXPECT_EQ(record.useChestsID, std::vector<std::string>{"广告新手奖励1"});

    // The list is made anew each time: a fresh copy of a claimed offer is still claimed.
    SellItemInfo again = ShopManage::Get广告商店List()[0];
    EXPECT_FALSE(buyOffer(again, record).bought);

    SellItemInfo thirty = offers[5];
    EXPECT_EQ(buyOffer(thirty, record).refusal, "广告次数不足");
    // Thirty watched ads are a threshold and not a payment, so the count is still 30 after the
    // claim.
    record.ADSeeCount = 30;
    const PurchaseOutcome owned = buyOffer(thirty, record);
    EXPECT_EQ(owned.unlockedHero, "Hero_009");
    EXPECT_EQ(record.ADSeeCount, 30);
    // The second claim raises the hero from level 0 to 1 and adds its shards as well, 5 + 5 = 10.
    EXPECT_EQ(record.heroDataList[0].Lv, 1);
    EXPECT_EQ(record.heroDataList[0].碎片Count, 10);
    EXPECT_EQ(std::ranges::count(record.HeroNames, "Hero_009"), 1);
}

TEST(ShopPurchase, ShardsOfAnOwnedHeroOnlyAddShards)
{
    PlayerData record;
    record.heroDataList = {HeroData{.HeroCode = "Hero_001", .Lv = 3, .碎片Count = 9}};
    SellItemInfo offer = offerOf(SellunitEnum::钻石, 180, SellItemTypeEnum::英雄碎片, "Hero_001", 10);
    const PurchaseOutcome outcome = buyOffer(offer, record);
    EXPECT_TRUE(outcome.metHero.empty());
    EXPECT_TRUE(outcome.unlockedHero.empty());
    EXPECT_EQ(record.heroDataList[0].Lv, 3);
    EXPECT_EQ(record.heroDataList[0].碎片Count, 19);
    // A new record starts with 1000 diamonds, so 820 are left.
    EXPECT_EQ(record.diamond, 1000 - 180);
}

TEST(DailyOffers, ScrollsForGoldAndShardsOfOwnHeroesForDiamonds)
{
    // The fixed seed makes a failure repeatable, while the twenty rounds draw on from one source
    // and so see different lists.
    Random source(3);
    for (int round = 0; round < 20; ++round) {
        const auto offers = ShopManage::Get每日商店List({"Hero_007"}, source);
        ASSERT_EQ(offers.size(), 6u);
        for (const SellItemInfo& offer : offers) {
            if (offer.itemTypeEnum == SellItemTypeEnum::道具) {
                EXPECT_EQ(offer.itemCode, "升级卷轴");
                EXPECT_EQ(offer.sellunitEnum, SellunitEnum::金币);
                // The count fixes the price, and larger packs cost less apiece: 240 gold a scroll
                // for five, 200 for ten, 160 for twenty.
                EXPECT_TRUE((offer.count == 5 && offer.price == 1200) || (offer.count == 10 && offer.price == 2000) ||
                            (offer.count == 20 && offer.price == 3200));
            } else {
                // Hero_007 is the only hero passed in, so a shard offer for anyone else would be
                // wrong.
                EXPECT_EQ(offer.itemCode, "Hero_007");
                EXPECT_EQ(offer.title, "铁憨憨碎片");
                EXPECT_EQ(offer.sellunitEnum, SellunitEnum::钻石);
                EXPECT_TRUE((offer.count == 5 && offer.price == 100) || (offer.count == 10 && offer.price == 180));
            }
        }
    }
    // With no hero owned there are no shards to sell.
    for (const SellItemInfo& offer : ShopManage::Get每日商店List({}, source))
        EXPECT_EQ(offer.itemTypeEnum, SellItemTypeEnum::道具);
}

} // namespace
} // namespace zorvak
