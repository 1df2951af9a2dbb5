/*
 * Applies a purchase to the player's record in memory. buyOffer makes its refusals before its
 * first write, then marks, pays and delivers without a further check, so a new condition belongs
 * above the point where isSoldOut is set. The helpers rely on that order and do not test the
 * balance themselves. Ad claims are remembered in the record's useChestsID, since those offers are
 * rebuilt from a table.
 */
#include "game/menu/shop/shop_purchase.h"

#include "game/data/item_catalogue.h"
#include "platform/log.h"

#include <algorithm>

namespace zorvak {

namespace {

constexpr int kNewHeroMaxExp = 100;

const char* shortOf(SellunitEnum unit)
{
    switch (unit) {
    case SellunitEnum::钻石:
        return shop_text::kNoDiamonds;
    case SellunitEnum::金币:
        return shop_text::kNoGold;
    case SellunitEnum::广告次数:
        return shop_text::kNoAds;
    case SellunitEnum::免费:
        break;
    }
    return "";
}

void pay(const SellItemInfo& offer, PlayerData& record)
{
    switch (offer.sellunitEnum) {
    case SellunitEnum::钻石:
        record.diamond -= offer.price;
        break;
    case SellunitEnum::金币:
        record.gold -= offer.price;
        break;
    case SellunitEnum::广告次数:
        // Ads watched are a threshold, not a currency: the claim is what is kept.
        record.useChestsID.push_back(offer.ID);
        break;
    case SellunitEnum::免费:
        break;
    }
}

void deliverShards(const SellItemInfo& offer, PlayerData& record, PurchaseOutcome& outcome)
{
    const std::string& hero = offer.itemCode;
    auto found = std::ranges::find(record.heroDataList, hero, &HeroData::HeroCode);
    if (found == record.heroDataList.end()) {
        logInfo("没有收集过 , new一个  {}", hero);
        record.heroDataList.push_back(
            HeroData{.HeroCode = hero, .Lv = 0, .碎片Count = offer.count, .CurExp = 0, .MaxExp = kNewHeroMaxExp});
        outcome.metHero = hero;
        // push_back may move the list's storage and invalidate found, so it is taken anew from the
        // end.
        found = std::prev(record.heroDataList.end());
        logInfo("没有收集过 , 碎片Count  {}", found->碎片Count);
    } else {
        found->碎片Count += offer.count;
        logInfo(" heroData.碎片Count {}", found->碎片Count);
    }
    for (const std::string& name : record.HeroNames)
        logInfo("我的英雄:{}", name);
    logInfo("heroName:{}", hero);
    const bool owned = std::ranges::find(record.HeroNames, hero) != record.HeroNames.end();
    // Runs at most once per purchase and not for an owned hero, whose shards just add up. A first
    // offer of 15 shards makes the record at level 0, then raises it to level 1 with 15 - 10 = 5
    // left; a first offer of 5 stays at level 0 until a later purchase brings the count to 10.
    if (!owned && found->碎片Count >= kShardsPerHero) {
        logInfo(" heroData.碎片Count >= 10  转成新英雄");
        found->Lv = 1;
        found->碎片Count -= kShardsPerHero;
        record.HeroNames.push_back(hero);
        outcome.unlockedHero = hero;
    }
}

} // namespace

int balanceFor(SellunitEnum unit, const PlayerData& record)
{
    switch (unit) {
    case SellunitEnum::钻石:
        return record.diamond;
    case SellunitEnum::金币:
        return record.gold;
    case SellunitEnum::广告次数:
        return record.ADSeeCount;
    // A free offer with price 0 passes the test in buyOffer, as 0 < 0 is false.
    case SellunitEnum::免费:
        break;
    }
    return 0;
}

PurchaseOutcome buyOffer(SellItemInfo& offer, PlayerData& record)
{
    PurchaseOutcome outcome;
    // Daily offers have an empty ID and skip the lookup; isSoldOut alone closes them.
    const bool claimed =
        !offer.ID.empty() && std::ranges::find(record.useChestsID, offer.ID) != record.useChestsID.end();
    if (offer.isSoldOut || claimed)
        return outcome;
    // An exact balance is enough: 100 diamonds buy an offer priced 100 and leave 0.
    if (balanceFor(offer.sellunitEnum, record) < offer.price) {
        outcome.refusal = shortOf(offer.sellunitEnum);
        return outcome;
    }
    const bool isItem = offer.itemTypeEnum == SellItemTypeEnum::道具;
    // An item the catalogue lacks could not be delivered: refuse before anything is paid.
    if (isItem && (!findItem(offer.itemCode) || offer.count <= 0)) {
        outcome.refusal = shop_text::kUnknownItem;
        return outcome;
    }
    // Written through the reference, so it is the caller's offer that is marked; keeping that mark
    // is up to the caller.
    offer.isSoldOut = true;
    pay(offer, record);
    logInfo("Btn_BuySure2222");
    if (isItem)
        record.itemInventory.AddItem(offer.itemCode, offer.count);
    else
        deliverShards(offer, record, outcome);
    outcome.bought = true;
    return outcome;
}

} // namespace zorvak
