/*
 * Builds the shop's offers from the constant tables below and keeps nothing between calls. A daily
 * slot is drawn in a fixed order, first the kind, then the deal, then the hero or item, all from
 * the Random passed in, so the same sequence of draws gives the same list. Daily offers leave ID
 * empty and are tracked by isSoldOut; ad offers carry a fixed ID by which a claim is remembered.
 */
#include "game/menu/shop/shop_manage.h"

#include "game/core/catalogue/hero_catalogue.h"

#include <array>

namespace zorvak {

namespace {

constexpr int kRollRange = 10000;
constexpr int kItemOfferFrom = 50;

struct Deal {
    int count;
    int price;
};

// The larger stack is cheaper per piece: 100 / 5 is 20 diamonds a shard, 180 / 10 is 18.
constexpr std::array<Deal, 2> shardDeals = {{{.count = 5, .price = 100}, {.count = 10, .price = 180}}};
constexpr std::array<Deal, 3> scrollDeals = {
    {{.count = 5, .price = 1200}, {.count = 10, .price = 2000}, {.count = 20, .price = 3200}}};
// buyOffer refuses an item that findItem does not know, so an id listed here has to be in the item
// catalogue.
constexpr std::array<std::string_view, 1> scrollCandidates = {"升级卷轴"};

struct AdOfferRow {
    // Written to useChestsID when claimed: a changed id makes the offer claimable again for
    // players who already took it.
    std::string_view id;
    std::string_view hero;
    int shards;
    // Becomes the offer's price. With 0 the offer can be claimed before any ad is watched, as 0 <
    // 0 does not refuse it.
    int adsNeeded;
};

// clang-format off
constexpr std::array<AdOfferRow, 6> adOffers = {{
    {.id = "广告新手奖励1", .hero = "Hero_009", .shards = 5, .adsNeeded = 0},
    {.id = "广告新手奖励2_2", .hero = "Hero_014", .shards = 5, .adsNeeded = 0},
    {.id = "广告新手奖励3", .hero = "Hero_011", .shards = 5, .adsNeeded = 0},
    {.id = "广告10次奖励", .hero = "Hero_007", .shards = 15, .adsNeeded = 10},
    {.id = "广告20次奖励", .hero = "Hero_011", .shards = 15, .adsNeeded = 20},
    {.id = "广告30次奖励", .hero = "Hero_009", .shards = 15, .adsNeeded = 30},
}};
// clang-format on

template <std::size_t N>
const Deal& pickDeal(const std::array<Deal, N>& deals, Random& source)
{
    // Relies on the upper bound of range being exclusive: three deals need an index from 0 to 2.
    return deals[static_cast<std::size_t>(source.range(0, static_cast<int>(N)))];
}

} // namespace

std::string shardTitle(const std::string& heroCode)
{
    const auto hero = heroModels().find(heroCode);
    return (hero ? hero->Nickname : heroCode) + "碎片";
}

std::vector<SellItemInfo> ShopManage::Get每日商店List(const std::vector<std::string>& heroNames, Random& source)
{
    std::vector<SellItemInfo> offers;
    for (int i = 0; i < shop_rules::kDailyOffers; ++i) {
        // The remainder runs from 0 to 99, and as 10000 is a multiple of 100 an even roll stays
        // even: 7349 gives 49 and shards, 7350 gives 50 and an item.
        const bool item = source.range(0, kRollRange) % 100 >= kItemOfferFrom;
        offers.push_back(item ? Random职业道具(source) : Random英雄碎片(heroNames, source));
    }
    return offers;
}

SellItemInfo ShopManage::Random英雄碎片(const std::vector<std::string>& heroNames, Random& source)
{
    // Has to come before pick, which would have no element to choose from.
    if (heroNames.empty())
        return Random职业道具(source);
    const Deal& deal = pickDeal(shardDeals, source);
    const std::string& hero = source.pick(heroNames);
    return SellItemInfo{.itemTypeEnum = SellItemTypeEnum::英雄碎片,
                        .sellunitEnum = SellunitEnum::钻石,
                        .itemRarity = ItemRarity::Legendary,
                        .title = shardTitle(hero),
                        .itemCode = hero,
                        .count = deal.count,
                        .price = deal.price};
}

SellItemInfo ShopManage::Random职业道具(Random& source)
{
    const Deal& deal = pickDeal(scrollDeals, source);
    const std::string_view item = source.pick(scrollCandidates);
    return SellItemInfo{.itemTypeEnum = SellItemTypeEnum::道具,
                        .sellunitEnum = SellunitEnum::金币,
                        .itemRarity = ItemRarity::Epic,
                        .itemCode = std::string(item),
                        .count = deal.count,
                        .price = deal.price};
}

std::vector<SellItemInfo> ShopManage::Get广告商店List()
{
    std::vector<SellItemInfo> offers;
    for (const AdOfferRow& row : adOffers) {
        const std::string hero(row.hero);
        offers.push_back(SellItemInfo{.ID = std::string(row.id),
                                      .itemTypeEnum = SellItemTypeEnum::英雄碎片,
                                      .sellunitEnum = SellunitEnum::广告次数,
                                      .itemRarity = ItemRarity::Legendary,
                                      .title = shardTitle(hero),
                                      .itemCode = hero,
                                      .count = row.shards,
                                      .price = row.adsNeeded});
    }
    return offers;
}

} // namespace zorvak
