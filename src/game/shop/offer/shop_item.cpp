/*
 * Runs one offer slot: it takes a card, rolls its price badge, sells it and keeps its lock in the
 * game state. Both `Setup` overloads first let `lockedOr` decide between the offered and the
 * locked card. The text in `text_price` is what a purchase hands to the shop, so that label
 * carries data and is not mere display. The lock flag and the locked card sit at `cardIndex` in
 * two lists, and `ensureLockSlots` runs before they are used.
 */
#include "game/shop/offer/shop_item.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/state/game_man.h"
#include "game/shop/card/card_host.h"
#include "game/shop/card/card_shop.h"
#include "game/shop/card/info_panel.h"
#include "game/units/common/common.h"
#include "platform/number_text.h"

#include <fmt/format.h>

namespace zorvak {
namespace {

const Color kOwnedTint{1, 0.7058824f, 0.7058824f, 1};
const Color kPlainTint{1, 1, 1, 1};

CardShop* currentShop()
{
    // Null when there is no host or the host is no card shop, so callers check it.
    return dynamic_cast<CardShop*>(CardHost::current());
}

} // namespace

std::string coinText(float coins)
{
    // 3 becomes "3.0" and is cut to "3", while 2.5 stays "2.5".
    std::string shown = fixedText(coins, 1);
    if (shown.ends_with(".0"))
        shown.resize(shown.size() - 2);
    return shown;
}

std::string halfPriceText(float price)
{
    // A price of 5 gives "2.5", one of 4 gives "2".
    return coinText(price / 2);
}

void ShopItem::onStart()
{
    GameMan& game = GameMan::Instance();
    CardShop::ensureLockSlots(game);
    // `cardIndex` has to name an existing lock slot, as it is used here without a check.
    isLock = game.cardsLock[static_cast<std::size_t>(cardIndex)];
    showLock(isLock);
}

void ShopItem::showLock(bool locked)
{
    if (image_lock)
        image_lock->setActive(locked);
}

std::string ShopItem::priceText() const
{
    return text_price ? text_price->text : std::string();
}

void ShopItem::Setup(const CardModel& t_scm, bool isHaveSameCard)
{
    if (!t_scm)
        return;
    // A copy of its own, since the slot's price badges change the price it pays.
    auto model = std::make_shared<SkillCardModel>(*lockedOr(t_scm));
    showOffer(*model);
    if (Bg)
        Bg->color = isHaveSameCard ? kOwnedTint : kPlainTint;
    skillCardModel = model;
    showLock(isLock);
    // A locked card rolls no new price. It was stored with its reduced price: a card of 4 locked
    // at half price comes back as 2.
    if (isLock)
        return;
    // The half-price roll happens only when the free roll fails, so a card never gets both.
    if (Common::百分比概率(kFreePercent)) {
        showBadge(kFreeBadge);
        if (text_price)
            text_price->text = "0";
        model->CardPrice = 0;
    } else if (Common::百分比概率(kHalfPricePercent)) {
        showBadge(kHalfPriceBadge);
        const std::string half = halfPriceText(model->CardPrice);
        if (text_price)
            text_price->text = half;
        // Reads the price back from the shown text, so that the rounding to one decimal is the
        // same in both. If the text does not parse, the full price stays.
        model->CardPrice = parseFloat(half).value_or(model->CardPrice);
    } else if (Image_off50) {
        Image_off50->setActive(false);
    }
}

void ShopItem::showBadge(std::string_view picture)
{
    if (!Image_off50)
        return;
    Image_off50->setActive(true);
    if (auto* badge = Image_off50->get<Image>())
        badge->picture = std::string(picture);
}

ShopItem::CardModel ShopItem::lockedOr(const CardModel& offered)
{
    // `offered` is dereferenced for the log, so it must not be null; both `Setup` overloads check
    // that first.
    GameMan& game = GameMan::Instance();
    CardShop::ensureLockSlots(game);
    const auto slot = static_cast<std::size_t>(cardIndex);
    isLock = game.cardsLock[slot];
    P(fmt::format("Setup - {}   锁->{}", offered->CardName, isLock));
    // A lock flag without a stored card falls back to the offered one.
    if (isLock && game.lockSCMList[slot])
        return game.lockSCMList[slot];
    return offered;
}

void ShopItem::showOffer(const SkillCardModel& model)
{
    // Undoes what a purchase switched off, so that a sold slot can sell again.
    isBuged = false;
    showSold(false);
    if (btnBuy)
        btnBuy->setInteractable(true);
    if (SkillIcon) {
        SkillIcon->object().setActive(true);
        SkillIcon->picture = model.IconPath;
    }
    if (text_name) {
        text_name->object().setActive(true);
        text_name->text = model.CardNickName;
    }
    if (text_price)
        text_price->text = plainText(model.CardPrice);
}

void ShopItem::Setup(const CardModel& t_scm)
{
    if (!t_scm)
        return;
    CardModel model = lockedOr(t_scm);
    showOffer(*model);
    // Keeps the given model itself, without a copy, since this overload never writes to the card.
    skillCardModel = model;
    showLock(isLock);
    if (Image_off50)
        Image_off50->setActive(false);
    // The badge halves what the slot shows, and so what a purchase pays, while the card keeps its catalogue price.
    if (Common::百分比概率(kHalfPricePercent)) {
        showBadge(kHalfPriceBadge);
        if (text_price)
            text_price->text = halfPriceText(model->CardPrice);
    }
}

void ShopItem::Btn_Buy()
{
    if (isBuged || !skillCardModel)
        return;
    CardShop* shop = currentShop();
    if (!shop)
        return;
    // A refused purchase returns before anything changes: the slot stays on sale and keeps its
    // lock.
    if (!shop->Pub_Buy(*skillCardModel, priceText()))
        return;
    if (SkillIcon)
        SkillIcon->object().setActive(false);
    if (text_name)
        text_name->object().setActive(false);
    if (btnBuy)
        btnBuy->setInteractable(false);
    isBuged = true;
    showSold(true);
    // Without this, a locked card that was just sold would come back from `lockSCMList` at the
    // next `Setup`.
    UnLock();
}

void ShopItem::showSold(bool sold)
{
    if (priceTag)
        priceTag->setActive(!sold);
    // The badge told the price; a sold slot has none. The next roll of the price shows it again when it applies.
    if (sold && Image_off50)
        Image_off50->setActive(false);
    if (soldMark)
        soldMark->setActive(sold);
}

void ShopItem::hint(std::string_view text) const
{
    CardShop* shop = currentShop();
    if (shop && shop->showsLockHints())
        shop->ShowHint(text);
}

void ShopItem::UnLock()
{
    GameMan& game = GameMan::Instance();
    CardShop::ensureLockSlots(game);
    const auto slot = static_cast<std::size_t>(cardIndex);
    // The slot's own flag and the game state are cleared together, because `onStart` and
    // `lockedOr` read the flag back from there.
    isLock = false;
    showLock(false);
    game.cardsLock[slot] = false;
    game.lockSCMList[slot] = nullptr;
}

void ShopItem::Btn_LongPress()
{
    // A long press toggles the lock, but a sold slot goes only the unlocking way, so a sold card
    // cannot be locked.
    if (isBuged || isLock) {
        UnLock();
        hint("已解锁");
        return;
    }
    if (!skillCardModel)
        return;
    GameMan& game = GameMan::Instance();
    CardShop::ensureLockSlots(game);
    const auto slot = static_cast<std::size_t>(cardIndex);
    isLock = true;
    game.cardsLock[slot] = true;
    // Stores the slot's current model, including a price that the two-argument `Setup` has
    // lowered.
    game.lockSCMList[slot] = skillCardModel;
    P(fmt::format("Btn_LongPress 锁 cardIndex->{}", cardIndex));
    showLock(true);
    hint("已锁定");
}

void ShopItem::Btn_ShowItemInfo()
{
    if (!skillCardModel)
        return;
    if (InfoPanel* panel = InfoPanel::instance())
        panel->ShowInfo(skillCardModel->CardNickName, skillCardModel->lv1Info, skillCardModel->SkillName);
}

} // namespace zorvak
