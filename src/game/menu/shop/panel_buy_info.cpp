/*
 * Fills the buy dialog from an offer and carries the purchase through. Setup() keeps a copy of the
 * offer and its daily index; Btn_BuySure() uses them to find the offer to buy, which is the copy
 * itself for an ad offer and the shop's own entry for a daily one. After a purchase the record is
 * saved before the shop and the collection are refreshed.
 */
#include "game/menu/shop/panel_buy_info.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/campaign/wait_to_do_man.h"
#include "game/core/catalogue/hero_catalogue.h"
#include "game/core/services/toast_sink.h"
#include "game/core/state/game_man.h"
#include "game/data/item_catalogue.h"
#include "game/data/rarity_frame.h"
#include "game/menu/heroes/tu_jian_manage.h"
#include "game/menu/hub/tab_camp_manage.h"
#include "game/menu/hub/unlock_notice.h"
#include "game/menu/shop/sell_item_cell.h"
#include "game/menu/shop/shop_manage.h"
#include "game/menu/shop/shop_purchase.h"
#include "game/menu/shop/tab_shop_ui_manage.h"
#include "platform/log.h"

#include <fmt/format.h>

namespace zorvak {

namespace {

constexpr const char* kShardFrame = "0UI/Fight/#通用弹窗/item@4";
constexpr const char* kOfferGone = "商品已刷新";

void showPicture(const Ref<Image>& image, const std::string& path)
{
    // An unbound image is skipped, and an empty path hides the object, so no earlier picture stays
    // on show.
    if (!image)
        return;
    image->picture = path;
    image->object().setActive(!path.empty());
}

/// Announces a hero met for the first time in the hub's one notice pop-up.
void announceHero(const std::string& hero)
{
    // Queued before the checks: with no camp or no pop-up bound, the hero stays in the list and
    // nothing is shown now.
    WaitToDoMan::unlockHeroList.push_back(hero);
    TabCampManage* camp = TabCampManage::instance();
    if (!camp || !camp->showNotice)
        return;
    if (const auto notice = takeUnlockNotice())
        camp->showNotice(*notice);
}

} // namespace

void Panel_BuyInfo::Setup(const SellItemInfo& offer, int index)
{
    info = offer;
    dailyIndex = index;
    object().setActive(true);
    // Called without a hero for both kinds of offer, because the item branch does not touch the
    // figure again and one from an earlier shard offer could remain.
    showHeroFigure(skelUI父节点, {});
    if (offer.itemTypeEnum == SellItemTypeEnum::道具) {
        const auto found = findItem(offer.itemCode);
        // A code the catalogue lacks still gives an item to show, with the code as both id and
        // name.
        item = found ? *found : Item{.id = offer.itemCode, .name = offer.itemCode};
        showPicture(image_Icon, item.iconPath);
        if (image_bg)
            image_bg->picture = framePathOf(item);
    } else {
        const auto hero = heroModels().find(offer.itemCode);
        logInfo("{}", hero ? hero->HeroName : offer.itemCode);
        item = Item{.id = offer.itemCode,
                    .name = shardTitle(offer.itemCode),
                    .type = "英雄碎片",
                    .info = "解锁英雄与升级材料",
                    .isHero碎片 = true};
        const bool figure = showHeroFigure(skelUI父节点, offer.itemCode);
        // The portrait stands in when no figure could be shown; with a figure, or for a hero the
        // catalogue lacks, the empty path hides the icon.
        showPicture(image_Icon, figure || !hero ? std::string() : hero->IconPath);
        if (image_bg)
            image_bg->picture = kShardFrame;
    }
    const GameMan* game = GameMan::Existing();
    const int adsWatched = game && game->playData ? game->playData->ADSeeCount : 0;
    SetText(text_price.get(), priceText(offer, adsWatched));
    SetText(text_count.get(), fmt::format("x{}", offer.count));
    logInfo("sellItemInfo.sellunitEnum  {}", static_cast<int>(offer.sellunitEnum));
    showPicture(image单位, unitIconPath(offer.sellunitEnum));
    SetText(text_name.get(), item.name);
    SetText(text_info.get(), item.info);
    SetText(text_type.get(), item.type);
}

void Panel_BuyInfo::Btn_BuySure()
{
    logInfo("Btn_BuySure  {}", static_cast<int>(info.sellunitEnum));
    GameMan& game = GameMan::Instance();
    if (!game.playData)
        return;
    TabShopUIManage* shop = TabShopUIManage::instance();
    // A daily offer is bought in the shop's own list, so that its sold-out mark is what gets stored; one that the
    // list no longer holds (a refresh came while the dialog was open) cannot be bought any more.
    SellItemInfo* offer = dailyIndex < 0 ? &info : (shop ? shop->dailyOffer(dailyIndex, info) : nullptr);
    // Also null when a daily offer is confirmed while there is no shop tab instance.
    if (!offer) {
        object().setActive(false);
        showToast(kOfferGone);
        return;
    }
    const PurchaseOutcome outcome = buyOffer(*offer, *game.playData);
    if (!outcome.refusal.empty()) {
        showToast(outcome.refusal);
        return;
    }
    object().setActive(false);
    // Neither refused nor bought: the dialog closes with nothing saved or refreshed.
    if (!outcome.bought)
        return;
    // For a daily offer the pointer leads to the shop's entry, so its state after the purchase is
    // copied back before Pub_Ref() runs. For an ad offer this assigns info to itself.
    info = *offer;
    if (!outcome.metHero.empty())
        announceHero(outcome.metHero);
    logInfo("Btn_BuySure333");
    game.UpdatePlayer();
    if (shop)
        shop->Pub_Ref();
    // Shards and a hero won by them show in the collection at once.
    if (TuJianManage* collection = TuJianManage::instance())
        collection->Pub_RefAllHero();
}

void Panel_BuyInfo::Btn_Close()
{
    object().setActive(false);
}

} // namespace zorvak
