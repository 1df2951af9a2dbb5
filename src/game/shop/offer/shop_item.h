#pragma once

// One of the five offer slots of a card shop: the card's icon and price, a badge for a free or half-price card, a
// lock mark, and a buy button. A long press locks the slot, so that its card and price outlive refreshes and rounds;
// the lock lives in the game state, not in the slot. The slot hands a purchase to the shop of the current play mode.

#include "engine/scene/ref.h"
#include "game/core/catalogue/skill_card.h"
#include "game/core/log/mono_base.h"

#include <memory>
#include <string>

namespace zorvak {

class Button;
class GameObject;
class Image;
class Label;

class ShopItem final : public MonoBase {
public:
    using CardModel = std::shared_ptr<const SkillCardModel>;

    static constexpr int kFreePercent = 2;
    static constexpr int kHalfPricePercent = 10;
    static constexpr std::string_view kFreeBadge = "Icon/shop/free";
    static constexpr std::string_view kHalfPriceBadge = "Icon/shop/off50";

    int cardIndex = 0;
    Ref<Image> Bg;
    Ref<Image> SkillIcon;
    Ref<GameObject> image_lock;
    Ref<GameObject> Image_off50;
    Ref<Label> text_price;
    /// The offered card's name, so that an offer reads without opening its info.
    Ref<Label> text_name;
    Ref<Button> btnBuy;
    /// The price with its coin, hidden once the slot is bought, and the mark that says so in its place.
    Ref<GameObject> priceTag;
    Ref<GameObject> soldMark;
    bool isBuged = false;
    bool isLock = false;
    CardModel skillCardModel;

    /// Offers a copy of the drawn card, or the card kept by the slot's lock; an unlocked slot rolls its price.
    void Setup(const CardModel& t_scm, bool isHaveSameCard);
    /// The older set-up, from before free cards and tints: the drawn card itself, and a half-price badge that only
    /// halves the shown price. No shop calls it.
    void Setup(const CardModel& t_scm);
    void Btn_Buy();
    void Btn_LongPress();
    void UnLock();
    /// Shows the slot as offered or as bought.
    void showSold(bool sold);
    void Btn_ShowItemInfo();

    std::string priceText() const;

    std::string_view typeName() const override { return "ShopItem"; }

protected:
    void onStart() override;

private:
    void showLock(bool locked);
    void showBadge(std::string_view picture);
    /// The card held in this slot if the slot is locked and holds one, else the card offered; sets `isLock`.
    CardModel lockedOr(const CardModel& offered);
    /// The card's icon, name and price, and the buy button on again.
    void showOffer(const SkillCardModel& model);
    void hint(std::string_view text) const;
};

/// Half a price as the shop shows it: one decimal, halves away from zero, no trailing ".0".
std::string halfPriceText(float price);
/// A coin count as the shop shows it: one decimal, halves away from zero, no trailing ".0".
std::string coinText(float coins);

} // namespace zorvak
