/*
 * Draws offers into the shop slots, charges for refreshes and turns a bought offer into a card
 * object under mySkillBG. RefreshCards itself takes no coins; Btn_RefreshCards takes them, calls
 * it and then counts the refresh. Both ways of buying read the price from text and make their
 * refusals before UpdateShopCoin, so a refused purchase leaves the coins alone. BuyCard only adds
 * the card, and Pub_Buy follows it with CheckLVUP, whereas buyOlderSlot calls CheckLVUP itself.
 */
#include "game/shop/card/card_shop.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/state/game_man.h"
#include "game/core/widgets/panel_hint_text.h"
#include "game/shop/card/card.h"
#include "game/shop/offer/shop_item.h"
#include "platform/number_text.h"

#include <fmt/format.h>

#include <algorithm>

// The five offers: drawing them, paid refreshes and buying.

namespace zorvak {
namespace {

constexpr int kCheapRefreshes = 3;
constexpr int kDearRefreshPrice = 2;

} // namespace

void CardShop::RefreshCards()
{
    GameMan& game = GameMan::Instance();
    // Comes before the loop, which indexes cardsLock and lockSCMList by slot without a bounds
    // check of its own.
    ensureLockSlots(game);
    cur_selllist = game.RandomlySelectCards(kOffers);
    for (std::size_t k = 0; k < shopItemList.size() && k < cur_selllist.size(); ++k) {
        if (!shopItemList[k])
            continue;
        // A locked slot shows its kept card, so the tint speaks of that card, not of the draw it drops.
        const CardModel& shown = game.cardsLock[k] && game.lockSCMList[k] ? game.lockSCMList[k] : cur_selllist[k];
        const bool owned = std::find(hasCardNames.begin(), hasCardNames.end(), shown->CardName) != hasCardNames.end();
        shopItemList[k]->Setup(cur_selllist[k], owned);
    }
    afterDraw();
}

void CardShop::showRefreshPrice() const
{
    if (Text_刷新价格)
        Text_刷新价格(fmt::format("({})", refreshPrice));
}

void CardShop::afterPaidRefresh()
{
    // Counting from 0, the third paid refresh brings refreshCount to 3, so the dearer price
    // applies from the fourth.
    if (refreshCount >= kCheapRefreshes) {
        refreshPrice = kDearRefreshPrice;
        showRefreshPrice();
    }
}

void CardShop::Btn_RefreshCards()
{
    if (GameMan::Instance().shopCoin() < static_cast<float>(refreshPrice)) {
        ShowHint("金币不足");
        return;
    }
    UpdateShopCoin(-static_cast<float>(refreshPrice));
    RefreshCards();
    ++refreshCount;
    afterPaidRefresh();
}

void CardShop::ShowHint(std::string_view text)
{
    Panel_HintText::Show(Panel_HintText::kMenuTopHint, text);
}

bool CardShop::BuyCard(const SkillCardModel& scm, const std::string& priceStr)
{
    P("BuyCard  222222222 ");
    GameMan& game = GameMan::Instance();
    const auto parsed = parseFloat(priceStr);
    // Text that is no number is refused, and so is a negative price, which would otherwise pass
    // the coin test and add coins.
    if (!parsed || *parsed < 0) {
        PRed("not a price: " + priceStr);
        return false;
    }
    const float price = *parsed;
    P(fmt::format("金币={}  价格={}", plainText(game.shopCoin()), plainText(price)));
    if (price > game.shopCoin()) {
        ShowHint("金币不足");
        return false;
    }
    if (!mySkillBG)
        return false;
    // The limit applies only when buyChecksStorage says so; at exactly kStorageLimit live cards
    // the purchase is already refused.
    if (buyChecksStorage() && liveCardCount(*mySkillBG) >= Card::kStorageLimit) {
        ShowHint("背包已满,点击技能可销毁");
        return false;
    }
    UpdateShopCoin(-price);
    std::shared_ptr<SkillCard> card = scm.ToSkillCard();
    Ref<GameObject> made = world().instantiate(baseCard, mySkillBG.get());
    if (made) {
        made->setName(scm.SkillName);
        Card::showIcon(*made, scm.IconPath);
        if (Card* widget = made->get<Card>())
            widget->skillCard = card;
    }
    P("BuyCard  id-> " + card->CardID);
    noteName(card->CardName);
    return true;
}

bool CardShop::buyOlderSlot(int index, bool wholePrices)
{
    const auto slot = static_cast<std::size_t>(index);
    // The sign is tested first, since the cast has turned a negative index into a huge slot.
    if (index < 0 || slot >= cur_selllist.size() || slot >= sellPriceTextList.size() || !cur_selllist[slot] ||
        !sellPriceTextList[slot] || !mySkillBG)
        return false;
    GameMan& game = GameMan::Instance();
    // A text that is no price (for the ladder's buttons, anything but a whole number) is not a free card.
    const std::string& shown = sellPriceTextList[slot]->text;
    std::optional<float> price = parseFloat(shown);
    // With wholePrices, a label of "2.5" yields no price although it reads as a float.
    if (wholePrices) {
        const std::optional<int> whole = parseInt(shown);
        price = whole ? std::optional<float>(static_cast<float>(*whole)) : std::nullopt;
    }
    if (!price || *price < 0) {
        PRed("not a price: " + shown);
        return false;
    }
    if (*price > game.shopCoin()) {
        ShowHint("金币不足");
        return false;
    }
    UpdateShopCoin(-*price);
    // The sold slot stays in the row: its picture turns fully transparent and the parent of its
    // price label is switched off.
    if (slot < sellImageList.size() && sellImageList[slot])
        sellImageList[slot]->color.a = 0;
    if (GameObject* priceHolder = sellPriceTextList[slot]->object().parent())
        priceHolder->setActive(false);
    const SkillCardModel& model = *cur_selllist[slot];
    std::shared_ptr<SkillCard> card = model.ToSkillCard();
    if (Ref<GameObject> made = world().instantiate(baseCard, mySkillBG.get())) {
        made->setName(model.SkillName);
        Card::showIcon(*made, model.IconPath);
        if (Card* widget = made->get<Card>())
            widget->skillCard = card;
    }
    if (std::find(hasCardNames.begin(), hasCardNames.end(), card->CardName) == hasCardNames.end())
        hasCardNames.push_back(card->CardName);
    std::string owned;
    for (const std::string& name : hasCardNames)
        owned += " " + name;
    P(" 有的卡: " + owned);
    // The local shared_ptr keeps this card alive through the merge, which may destroy the object
    // just made for it.
    CheckLVUP(*card);
    return true;
}

bool CardShop::Pub_Buy(const SkillCardModel& scm, const std::string& priceStr)
{
    // The merge matches by name and level, not by CardID, so a second card made from the same
    // template can stand for the stored one.
    const std::shared_ptr<SkillCard> bought = scm.ToSkillCard();
    if (!BuyCard(scm, priceStr))
        return false;
    CheckLVUP(*bought);
    return true;
}

} // namespace zorvak
