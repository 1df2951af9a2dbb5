/*
 * Runs the shop tab between the player's record and the cells on screen. sellItemInfos is the
 * working copy of the daily offers, which is saved to the store and turned into cells, while ad
 * offers are rebuilt from ShopManage with the claims and ad count of the record. A tap travels
 * from a cell's onBuy to Pub_ItemClick and into the buy dialog along with the offer's index, which
 * dailyOffer can turn back into the stored offer. A watched ad comes back through Pub_ADReward,
 * which pays and redraws the ad list.
 */
#include "game/menu/shop/tab_shop_ui_manage.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/core/services/ad_limit_manager.h"
#include "game/core/services/tk_sdk.h"
#include "game/core/services/toast_sink.h"
#include "game/core/state/game_man.h"
#include "game/menu/shop/daily_offer_store.h"
#include "game/menu/shop/panel_buy_info.h"
#include "game/menu/shop/panel_gold_bar.h"
#include "game/menu/shop/sell_item_cell.h"
#include "game/menu/shop/shop_manage.h"
#include "game/units/common/common.h"
#include "platform/log.h"

#include <algorithm>

namespace zorvak {

namespace {

std::vector<std::string> ownedHeroes()
{
    const GameMan* game = GameMan::Existing();
    return game && game->playData ? game->playData->HeroNames : std::vector<std::string>{};
}

int adsWatched()
{
    const GameMan* game = GameMan::Existing();
    return game && game->playData ? game->playData->ADSeeCount : 0;
}

bool isClaimed(const std::string& id)
{
    const GameMan* game = GameMan::Existing();
    if (!game || !game->playData)
        return false;
    const auto& claimed = game->playData->useChestsID;
    return std::ranges::find(claimed, id) != claimed.end();
}

} // namespace

void TabShopUIManage::onCreate()
{
    instance_ = this;
    TKSDK::instance().bindReward(kAdReward, *this, [this] { Pub_ADReward(); });
    // Has to precede Pub_Ref, which starts by saving sellItemInfos: the other way round, the still
    // empty list would be written over the stored offers.
    LoadSellItemInfosFromLocal();
    Pub_Ref();
}

void TabShopUIManage::onDestroy()
{
    // A newer tab may have registered itself already; its entry must survive the end of the old
    // one.
    if (instance_.get() == this)
        instance_ = nullptr;
}

void TabShopUIManage::onFrame()
{
    adRewardPoll.step(world().time().deltaTime, isClickAD);
}

void TabShopUIManage::Pub_Ref()
{
    // Saved first, so that a sold mark set in sellItemInfos since the last draw reaches the store.
    SaveSellItemInfosToLocal();
    Pub_每日商店LoadSellItemInfos();
    广告商店_刷新();
    if (panel_货币Bar)
        if (auto* bar = panel_货币Bar->get<Panel_GoldBar>())
            bar->Ref();
    CheckAD();
}

SellItemInfo* TabShopUIManage::dailyOffer(int index, const SellItemInfo& shown)
{
    // Turns away the -1 that marks ad offers, and a slot past the end of the list.
    if (index < 0 || index >= static_cast<int>(sellItemInfos.size()))
        return nullptr;
    SellItemInfo& offer = sellItemInfos[static_cast<std::size_t>(index)];
    // Evening out the sold flag lets == compare the remaining fields. If slot 2 showed 5 shards
    // for 100 and a refresh put 10 scrolls for 2000 there, the result is null, so a stale dialog
    // cannot reach the new offer. The returned pointer holds until sellItemInfos is replaced.
    SellItemInfo unsold = offer;
    unsold.isSoldOut = shown.isSoldOut;
    return unsold == shown ? &offer : nullptr;
}

void TabShopUIManage::LoadSellItemInfosFromLocal()
{
    StoredOffers stored = loadDailyOffers();
    // A readable but empty store is kept as an empty list; new offers are drawn here just for an
    // unreadable one.
    if (!stored.unreadable) {
        sellItemInfos = std::move(stored.offers);
        return;
    }
    sellItemInfos = ShopManage::Get每日商店List(ownedHeroes());
    SaveSellItemInfosToLocal();
    Pub_每日商店LoadSellItemInfos();
}

void TabShopUIManage::SaveSellItemInfosToLocal()
{
    saveDailyOffers(sellItemInfos);
}

void TabShopUIManage::Pub_每日商店LoadSellItemInfos()
{
    GameObject* list = List_每日商店.get();
    if (!list)
        return;
    Common::DeleteAllChildren(*list);
    if (emptyDailyNote)
        emptyDailyNote->setActive(sellItemInfos.empty());
    for (std::size_t i = 0; i < sellItemInfos.size(); ++i) {
        const SellItemInfo& offer = sellItemInfos[i];
        const bool isItem = offer.itemTypeEnum == SellItemTypeEnum::道具;
        Ref<GameObject> cell = world().instantiate(isItem ? Perf_商店道具Item : Perf_每日商店Item, list);
        if (!cell)
            continue;
        // The position is captured rather than a pointer, since sellItemInfos may be replaced
        // while the dialog is open.
        const int index = static_cast<int>(i);
        auto bind = [this, index](SellItemCell& shown) {
            shown.onBuy = [this, index](const SellItemCell& tapped) { Pub_ItemClick(tapped.sellItemInfo, index); };
        };
        if (auto* item = cell->get<SellItem道具>(); item && isItem) {
            item->Setup(offer);
            bind(*item);
        } else if (auto* shard = cell->get<SellItem英雄碎片>()) {
            shard->Setup(offer, adsWatched());
            bind(*shard);
        }
    }
}

void TabShopUIManage::广告商店_刷新()
{
    if (GameObject* list = List_广告激励.get()) {
        Common::DeleteAllChildren(*list);
        for (SellItemInfo offer : ShopManage::Get广告商店List()) {
            offer.isSoldOut = isClaimed(offer.ID);
            Ref<GameObject> cell = world().instantiate(Perf_每日商店Item, list);
            auto* shard = cell ? cell->get<SellItem英雄碎片>() : nullptr;
            if (!shard)
                continue;
            shard->Setup(offer, adsWatched());
            shard->onBuy = [this](const SellItemCell& tapped) { Pub_ItemClick(tapped.sellItemInfo, -1); };
        }
    }
    SetText(text_广告次数.get(), fmt::format("已观看广告: {}次", adsWatched()));
}

void TabShopUIManage::Pub_ItemClick(const SellItemInfo& info, int dailyIndex)
{
    if (!panel_buyInfo)
        return;
    if (auto* dialog = panel_buyInfo->get<Panel_BuyInfo>())
        dialog->Setup(info, dailyIndex);
}

void TabShopUIManage::CheckAD()
{
    const bool ready = TKSDK::instance().isReadyAD();
    ServerLog(*this, fmt::format("Zorvak2-商店CheckAD-isReady-{}", ready ? "True" : "False"));
    if (btn_showAD)
        btn_showAD->setActive(ready);
}

void TabShopUIManage::btn_ShowAD()
{
    P2("Btn_ShowAD");
    const bool ready = TKSDK::instance().isReadyAD();
    ServerLog(*this, "btn_ShowAD");
    // Tested before TryWatchAd, so the limit manager is not asked about an ad that cannot be
    // shown.
    if (!ready) {
        ServerLog(*this, "Zorvak2-点击广告-广告还没准备好");
        return;
    }
    // Shown as it stands when there is no AdLimitManager to ask.
    std::string reason = "未配置该广告类型";
    AdLimitManager* limits = AdLimitManager::Instance();
    if (!limits || !limits->TryWatchAd(AdType::CionShopAd, reason)) {
        showToast(reason);
        return;
    }
    isClickAD = true;
    TKSDK::instance().ShowAD(kAdReward);
    ServerLog(*this, "Zorvak2-点击广告-商店");
}

void TabShopUIManage::Pub_ADReward()
{
    ServerLog("商店页面    Pub_ADReward");
    GameMan& game = GameMan::Instance();
    if (!game.playData)
        return;
    game.playData->diamond += kAdDiamonds;
    // Counts towards the ad offers and is not used up: going from 9 to 10 opens the offers that
    // need 10, and the same 10 count towards 20 and 30.
    game.playData->ADSeeCount += 1;
    // The amount is spelled out in the text and has to follow kAdDiamonds.
    showToast("钻石+100");
    game.UpdatePlayer();
    if (panel_货币Bar)
        if (auto* bar = panel_货币Bar->get<Panel_GoldBar>())
            bar->Ref();
    // The ads watched unlock ad offers: their list shows the new count at once.
    广告商店_刷新();
}

void TabShopUIManage::Btn_每日商店_刷新()
{
    GameMan& game = GameMan::Instance();
    if (!game.playData)
        return;
    if (game.playData->gold < shop_rules::kPaidRefreshGold) {
        showToast("金币不足");
        return;
    }
    game.playData->gold -= shop_rules::kPaidRefreshGold;
    game.UpdatePlayer();
    if (panel_货币Bar)
        if (auto* bar = panel_货币Bar->get<Panel_GoldBar>())
            bar->Ref();
    P2("Btn_每日商店_刷新");
    // Replaces sold and unsold offers alike, so every slot is for sale again; the list is then
    // saved and drawn, which keeps store and screen in step.
    sellItemInfos = ShopManage::Get每日商店List(game.playData->HeroNames);
    SaveSellItemInfosToLocal();
    Pub_每日商店LoadSellItemInfos();
}

} // namespace zorvak
