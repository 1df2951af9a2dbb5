/*
 * Runs the coin shop screen on top of the offer table. On creation it fills both row lists and
 * shows the page that panelIndex selects; flipping then only changes visibility and captions. A
 * tap on a row travels through the static instance to buy, which lets buyCoinShopOffer decide,
 * then updates the gold label, saves and redraws the page. The Btn_Buy_ handlers and the ad reward
 * write to the player record directly, so they save and refresh the gold label themselves.
 */
#include "game/menu/coin_shop/cion_shop_manage.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/widget_setters.h"
#include "game/core/log/mono_base.h"
#include "game/core/progress/hero_data_manage.h"
#include "game/core/services/ad_limit_manager.h"
#include "game/core/services/tk_sdk.h"
#include "game/core/state/game_man.h"
#include "game/units/common/common.h"

#include <algorithm>
#include <array>

namespace zorvak {
namespace {

constexpr std::string_view kOlderMenu = "1Menu";

// Captions of one page: its own title and the names on the two flip buttons. At either end the
// button towards the edge repeats the page's own name, since flipping stops there.
struct PageLook {
    std::string_view title;
    std::string_view up;
    std::string_view next;
};

// Indexed by the page number that ShowIndexPanel computes, so the order must match its hero, skill
// and banner panels.
constexpr std::array kPages{
    PageLook{.title = "英 雄", .up = "英 雄", .next = "技 能"},
    PageLook{.title = "技 能", .up = "英 雄", .next = "战 旗"},
    PageLook{.title = "战 旗", .up = "技 能", .next = "战 旗"},
};

// Prices for buyFixed only; rows take theirs from the offer table.
constexpr int kBaiMaoPrice = 30;
constexpr int kXiaoHongMaoPrice = 45;
constexpr int kYuMaoPrice = 30;
constexpr int kBaiMaoSkillPrice = 30;
constexpr int kSuperAnYeZhiRenPrice = 120;
constexpr int kYuMaoSkillPrice = 30;

PlayerData& playerRecord()
{
    return GameMan::Instance().record();
}

} // namespace

void CionShop_HeroItem::Setup(const ShopOffer& offer, CoinShopPage offerPage)
{
    model = offer;
    page = offerPage;
    setPicture(image, offer.ImagePath);
    setText(text_title, offer.Title);
    setText(text_content, offer.Content);
    // Nothing here switches the button back on, which is enough because fillPage makes new rows
    // for every redraw.
    if (offer.isHave) {
        setText(text_price, "已购");
        if (Button* buy = btn_buy.get())
            buy->setInteractable(false);
        return;
    }
    setText(text_price, std::to_string(offer.Price));
}

void CionShop_HeroItem::Btn_Buy()
{
    CionShopManage* shop = CionShopManage::instance();
    if (!shop)
        return;
    // The page is remembered at Setup because an offer's code is looked up only in the table of
    // its own page.
    if (page == CoinShopPage::Skills)
        shop->Pub_ItemBuy(model);
    else
        shop->Pub_HeroBuy(model);
}

void CionShopManage::onCreate()
{
    instance_ = this;
    // The key must be the one Btn_ShowAD passes to ShowAD, or the reward would not reach
    // Pub_ADReward.
    TKSDK::instance().bindReward(kAdReward, *this, [this] { Pub_ADReward(); });
    ShowIndexPanel();
    InitHeroList();
    InitSkillList();
    showGold();
}

void CionShopManage::onDestroy()
{
    // The check keeps a shop that is destroyed late from clearing the pointer of one created after
    // it.
    if (instance_.get() == this)
        instance_ = nullptr;
}

void CionShopManage::onFrame()
{
    adRewardPoll_.step(world().time().deltaTime, isClickAD);
}

void CionShopManage::fillPage(CoinShopPage page)
{
    const bool skills = page == CoinShopPage::Skills;
    GameObject* list = (skills ? skillRows : heroRows).get();
    if (!list)
        return;
    Common::DeleteAllChildren(*list);
    GameMan& game = GameMan::Instance();
    if (!skills) {
        // The hero records must exist before the offers are made: a talent's flag lives in its
        // hero's record, and without one the offer could not be bought. The result of FindHeroData
        // is ignored because the call is made for that record.
        if (game.record().heroDataList.empty())
            game.InitwaitChooseHeros();
        for (std::string_view hero : talentOfferHeroes())
            HeroDataManage::FindHeroData(hero);
    }
    for (const ShopOffer& offer : coinShopOffers(page, game.record())) {
        Ref<GameObject> row = world().instantiate(skills ? pref_skillItem : pref_heroItem, list);
        if (!row)
            return;
        if (auto* item = row->get<CionShop_HeroItem>())
            item->Setup(offer, page);
    }
}

void CionShopManage::InitHeroList()
{
    fillPage(CoinShopPage::Heroes);
}

void CionShopManage::InitSkillList()
{
    fillPage(CoinShopPage::Skills);
}

// Only a completed purchase goes on to the refresh; AlreadyOwned and Unknown end without a
// message.
void CionShopManage::buy(CoinShopPage page, const ShopOffer& offer)
{
    const PurchaseAnswer answer = buyCoinShopOffer(page, offer.Code, playerRecord());
    if (answer == PurchaseAnswer::ShortOfGold) {
        tip("金币不足");
        return;
    }
    if (answer != PurchaseAnswer::Bought)
        return;
    showGold();
    GameMan::Instance().UpdatePlayer();
    // The redraw comes last because offer may refer to the model inside the tapped row, which is
    // among the children that fillPage deletes.
    fillPage(page);
}

void CionShopManage::Pub_HeroBuy(const ShopOffer& heroInfo)
{
    buy(CoinShopPage::Heroes, heroInfo);
}

void CionShopManage::Pub_ItemBuy(const ShopOffer& skillItemInfo)
{
    buy(CoinShopPage::Skills, skillItemInfo);
}

// The flag is a reference into the live player record, so setting it is the unlock itself.
// Ownership is tested before gold, and an exact amount is enough: 30 gold at a price of 30 leaves
// 0, while 29 changes nothing.
void CionShopManage::buyFixed(bool& owned, int price)
{
    if (owned) {
        tip("已经拥有,不用再买啦;");
        return;
    }
    PlayerData& record = playerRecord();
    if (record.gold < price) {
        tip("金币不足");
        return;
    }
    record.gold -= price;
    owned = true;
    GameMan::Instance().UpdatePlayer();
    showGold();
    tip("购买成功");
}

void CionShopManage::Btn_Buy_BaiMao()
{
    buyFixed(playerRecord().hasHeros.hasBaiMao, kBaiMaoPrice);
}

void CionShopManage::Btn_Buy_XiaoHongMao()
{
    buyFixed(playerRecord().hasHeros.hasXiaoHongMao, kXiaoHongMaoPrice);
}

void CionShopManage::Btn_Buy_YuMao()
{
    buyFixed(playerRecord().hasHeros.has_YuMaoYinDiAn, kYuMaoPrice);
}

void CionShopManage::Btn_Buy_BaiMaoSkill()
{
    buyFixed(playerRecord().hasSkills.has_AnYeZhiRen, kBaiMaoSkillPrice);
}

void CionShopManage::Btn_Buy_Super_AnYeZhiRen()
{
    buyFixed(playerRecord().superSkills.has_Super_AnYeZhiRen, kSuperAnYeZhiRenPrice);
}

void CionShopManage::Btn_Buy_YuMaoSkill()
{
    buyFixed(playerRecord().hasSkills.has_XianJin, kYuMaoSkillPrice);
}

void CionShopManage::Btn_ShowAD()
{
    if (!TKSDK::instance().isReadyAD()) {
        tip("广告还没准备好");
        return;
    }
    // TryWatchAd fills in the reason that is shown when it refuses. It is asked only once an ad is
    // ready, and without a limit manager the ad is shown directly.
    std::string reason;
    AdLimitManager* limits = AdLimitManager::Instance();
    if (limits && !limits->TryWatchAd(AdType::CionShopAd, reason)) {
        tip(reason);
        return;
    }
    isClickAD = true;
    TKSDK::instance().ShowAD(std::string(kAdReward));
    MonoBase::ServerLog(*this, "点击广告-商店");
}

void CionShopManage::Pub_ADReward()
{
    PlayerData& record = playerRecord();
    record.gold += kAdGold;
    // This is the same flag that Btn_Buy_BaiMaoSkill sells, so that button answers "already owned"
    // after a reward.
    record.hasSkills.has_AnYeZhiRen = true;
    GameMan::Instance().UpdatePlayer();
    showGold();
    // The amount is written out in the text and has to change together with kAdGold.
    tip("获得金币30");
}

void CionShopManage::ShowIndexPanel()
{
    // The double remainder maps any index to 0, 1 or 2, negative ones included: -1 gives -1, then
    // 2, then 2. That keeps the kPages lookup in range even if the public index fields are set to
    // other values.
    const int page = ((panelIndex % 3) + 3) % 3;
    setShown(panel_hero, page == 0);
    setShown(panel_skill, page == 1);
    setShown(panel_qizhi, page == 2);
    const PageLook& look = kPages[static_cast<std::size_t>(page)];
    setText(text_Title, std::string(look.title));
    setText(text_up, std::string(look.up));
    setText(text_next, std::string(look.next));
}

void CionShopManage::Btn_XiaYiYe()
{
    // Flipping stops at maxIndex instead of wrapping round to the first page.
    panelIndex = std::min(panelIndex + 1, maxIndex);
    ShowIndexPanel();
}

void CionShopManage::Btn_ShangYiYe()
{
    panelIndex = std::max(panelIndex - 1, minIndex);
    ShowIndexPanel();
}

void CionShopManage::Btn_Back()
{
    world().loadScene(kOlderMenu);
}

void CionShopManage::showGold()
{
    setText(text_cion, std::to_string(playerRecord().gold));
}

void CionShopManage::tip(std::string_view text)
{
    // Calling an empty std::function throws, so a shop without a hint handler drops the message.
    if (ShowTip)
        ShowTip(text);
}

} // namespace zorvak
