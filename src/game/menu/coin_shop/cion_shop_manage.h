#pragma once

// The coin shop "2CoinShop": permanent unlocks for gold on pages the player flips (heroes, skills, an empty banner
// page), and a rewarded video that pays 30 gold. Every purchase is saved at once.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/core/services/ad_reward_poll.h"
#include "game/menu/coin_shop/coin_shop_offers.h"

#include <functional>
#include <string>
#include <string_view>

namespace zorvak {

class Button;
class GameObject;
class Image;
class Label;

/// One offer row, on the row templates of both pages.
class CionShop_HeroItem : public Behaviour {
public:
    Ref<Label> text_title;
    Ref<Label> text_content;
    Ref<Button> btn_buy;
    Ref<Label> text_price;
    Ref<Image> image;
    ShopOffer model;
    CoinShopPage page = CoinShopPage::Heroes;

    void Setup(const ShopOffer& offer, CoinShopPage offerPage);
    void Btn_Buy();

    std::string_view typeName() const override { return "CionShop_HeroItem"; }
};

class CionShopManage : public Behaviour {
public:
    static constexpr std::string_view kHeroRowTemplate = "Prefabs/UI/CoinShop/pref_heroItem";
    static constexpr std::string_view kSkillRowTemplate = "Prefabs/UI/CoinShop/pref_skillItem";
    static constexpr std::string_view kAdReward = "商店加金币";
    static constexpr int kAdGold = 30;

    static CionShopManage* instance() { return instance_.get(); }

    Ref<GameObject> panel_hero;
    Ref<GameObject> panel_skill;
    Ref<GameObject> panel_qizhi;
    /// The containers of the rows, inside the pages.
    Ref<GameObject> heroRows;
    Ref<GameObject> skillRows;
    std::string pref_heroItem{kHeroRowTemplate};
    std::string pref_skillItem{kSkillRowTemplate};
    Ref<Label> text_Title;
    Ref<Label> text_cion;
    Ref<Label> text_up;
    Ref<Label> text_next;
    /// The top hint under the main canvas.
    std::function<void(std::string_view)> ShowTip;
    int panelIndex = 0;
    int minIndex = 0;
    int maxIndex = 2;
    bool isClickAD = false;

    void InitHeroList();
    void InitSkillList();
    void Pub_HeroBuy(const ShopOffer& heroInfo);
    void Pub_ItemBuy(const ShopOffer& skillItemInfo);
    void Btn_ShowAD();
    void Pub_ADReward();
    void Btn_Buy_BaiMao();
    void Btn_Buy_XiaoHongMao();
    void Btn_Buy_YuMao();
    void Btn_Buy_BaiMaoSkill();
    void Btn_Buy_Super_AnYeZhiRen();
    void Btn_Buy_YuMaoSkill();
    void Btn_XiaYiYe();
    void Btn_ShangYiYe();
    void Btn_Back();

    std::string_view typeName() const override { return "CionShopManage"; }

protected:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

private:
    void ShowIndexPanel();
    void buy(CoinShopPage page, const ShopOffer& offer);
    void fillPage(CoinShopPage page);
    void buyFixed(bool& owned, int price);
    void showGold();
    void tip(std::string_view text);

    static inline Ref<CionShopManage> instance_;
    AdRewardPoll adRewardPoll_;
};

} // namespace zorvak
