#pragma once

// The cells of the shop tab's two lists: an offer's picture, title, count and price with the icon of its currency, or
// "已售罄" over a faded ground once it is bought. A shard offer shows the hero's portrait on a legendary ground; an
// item offer shows the item's icon in the frame of its rarity. A tap on an offer that is for sale opens the buy dialog.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"
#include "game/menu/shop/sell_item_info.h"

#include <functional>
#include <string>

namespace zorvak {

class GameObject;
class Image;
class Label;

/// The icon of a currency; empty for a free offer, which shows "免费" instead.
std::string unitIconPath(SellunitEnum unit);

/// The price line of an offer: the price, "免费", or for an ad offer the ads watched over the ads needed.
std::string priceText(const SellItemInfo& info, int adsWatched);

/// The ground of an item offer's cell by rarity.
std::string itemBoxPath(ItemRarity rarity);

/// Puts the hero's animated portrait into `holder`, replacing what it held; false, leaving the holder empty and
/// hidden, for a hero without one.
bool showHeroFigure(const Ref<GameObject>& holder, const std::string& heroCode);

/// What both cells share: the texts, the price with its currency, the sold-out state and the tap.
class SellItemCell : public MonoBase {
public:
    Ref<Label> text_title;
    Ref<Label> text_count;
    Ref<Label> text_price;
    Ref<Label> text_soldOut;
    Ref<Image> imagebg;
    Ref<Image> imagebg2;
    Ref<Image> image单位;
    /// The item's icon or the hero's portrait.
    Ref<Image> imageIcon;
    /// The holder of a hero's portrait, shown instead of the icon.
    Ref<GameObject> skelUI父节点;
    /// The plate behind the price, gone with it once the offer is sold.
    Ref<GameObject> pricePlate;

    SellItemInfo sellItemInfo;
    /// Called with the offer when a cell that is for sale is tapped; the list binds it.
    std::function<void(const SellItemCell&)> onBuy;

    void Btn_Buy();

protected:
    void showSoldOut();
    void showPrice(int adsWatched);
};

/// The cell of a hero-shard offer.
class SellItem英雄碎片 final : public SellItemCell {
public:
    void Setup(const SellItemInfo& info, int adsWatched);
    std::string_view typeName() const override { return "SellItem英雄碎片"; }
};

/// The cell of an item offer.
class SellItem道具 final : public SellItemCell {
public:
    void Setup(const SellItemInfo& info);
    void SetBG(ItemRarity rarity);
    std::string_view typeName() const override { return "SellItem道具"; }
};

} // namespace zorvak
