#pragma once

// The shop tab of the hub: the currency bar, the six daily offers with their countdown and the paid refresh, the six
// ad offers with the number of ads watched, and the rewarded-video button that pays 100 diamonds a watch. Offer
// cells open the buy dialog; after every purchase the tab is drawn again from the record and the stored offers.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"
#include "game/core/services/ad_reward_poll.h"
#include "game/menu/shop/sell_item_info.h"

#include <string>
#include <vector>

namespace zorvak {

class GameObject;
class Label;

class TabShopUIManage final : public MonoBase {
public:
    static constexpr const char* kAdReward = "商店加钻石";
    static constexpr int kAdDiamonds = 100;

    static TabShopUIManage* instance() { return instance_.get(); }

    Ref<GameObject> List_每日商店;
    Ref<GameObject> List_广告激励;
    /// Templates of the shard and the item cell.
    std::string Perf_每日商店Item;
    std::string Perf_商店道具Item;
    Ref<GameObject> panel_buyInfo;
    Ref<GameObject> panel_货币Bar;
    Ref<GameObject> btn_showAD;
    Ref<Label> text_广告次数;
    /// Shown while the daily list is empty.
    Ref<GameObject> emptyDailyNote;

    bool isClickAD = false;
    std::vector<SellItemInfo> sellItemInfos;
    AdRewardPoll adRewardPoll;

    void Pub_Ref();
    /// The daily offer at `index` when it is still the one that `shown` was made from, sold or not; else null.
    SellItemInfo* dailyOffer(int index, const SellItemInfo& shown);
    void Pub_ItemClick(const SellItemInfo& info, int dailyIndex);
    void btn_ShowAD();
    void Pub_ADReward();
    void Btn_每日商店_刷新();

    void LoadSellItemInfosFromLocal();
    void SaveSellItemInfosToLocal();
    void Pub_每日商店LoadSellItemInfos();
    void 广告商店_刷新();
    /// The scene's older refresh hook for the ad offers; `Pub_Ref` rebuilds them, so it has nothing left to do.
    void 广告商店Ref() {}
    void CheckAD();

    std::string_view typeName() const override { return "TabShopUIManage"; }

protected:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

private:
    static inline zorvak::Ref<TabShopUIManage> instance_;
};

} // namespace zorvak
