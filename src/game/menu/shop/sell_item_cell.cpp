/*
 * Fills a shop cell from one SellItemInfo and passes taps on. Both Setup methods copy the offer
 * into sellItemInfo, write title and count, and end in showSoldOut or showPrice. Btn_Buy reads
 * that copy too and hands the whole cell to onBuy, so Setup has to run before a tap can mean
 * anything, and again when the offer changes. The free functions turn enum values and codes into
 * picture paths and texts, where an empty path means that there is nothing to show.
 */
#include "game/menu/shop/sell_item_cell.h"

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/catalogue/hero_catalogue.h"
#include "game/data/item_catalogue.h"
#include "game/menu/hero_portrait.h"
#include "game/units/common/common.h"
#include "platform/log.h"

#include <fmt/format.h>

namespace zorvak {

namespace {

constexpr const char* kFree = "免费";
constexpr const char* kSoldOut = "已售罄";
// Same path as itemBoxPath gives for Legendary, the rarity ShopManage puts on shard offers.
constexpr const char* kShardGround = "0UI/UI/#101商店/itemBox@4";

void setShown(const Ref<Image>& image, bool shown)
{
    if (image)
        image->object().setActive(shown);
}

void setShown(const Ref<Label>& label, bool shown)
{
    if (label)
        label->object().setActive(shown);
}

/// Shows the picture, or hides the image when there is none to show.
void showPicture(const Ref<Image>& image, const std::string& path)
{
    if (!image)
        return;
    image->picture = path;
    image->object().setActive(!path.empty());
}

} // namespace

bool showHeroFigure(const Ref<GameObject>& holder, const std::string& heroCode)
{
    GameObject* shown = holder.get();
    if (!shown)
        return false;
    const auto hero = heroModels().find(heroCode);
    // The && keeps placePortrait from being reached for a code the catalogue lacks; the holder is
    // then hidden.
    const bool has = hero && placePortrait(*shown, hero->SkelUIPath);
    shown->setActive(has);
    return has;
}

std::string unitIconPath(SellunitEnum unit)
{
    switch (unit) {
    case SellunitEnum::钻石:
        return "0UI/Icon/icGem";
    case SellunitEnum::金币:
        return "0UI/Icon/icCoin";
    case SellunitEnum::广告次数:
        return "0UI/UI/#通用弹窗/ic_AD";
    case SellunitEnum::免费:
        break;
    }
    return {};
}

std::string priceText(const SellItemInfo& info, int adsWatched)
{
    switch (info.sellunitEnum) {
    case SellunitEnum::免费:
        return kFree;
    case SellunitEnum::广告次数:
        // Progress, not a cost: 12 ads watched for an offer that needs 20 gives "12/20". The first
        // number is not capped, so 35 watched gives "35/20".
        return fmt::format("{}/{}", adsWatched, info.price);
    case SellunitEnum::钻石:
    case SellunitEnum::金币:
        break;
    }
    return std::to_string(info.price);
}

std::string itemBoxPath(ItemRarity rarity)
{
    switch (rarity) {
    case ItemRarity::Rare:
        return "0UI/UI/#101商店/itemBox@2";
    case ItemRarity::Epic:
        return "0UI/UI/#101商店/itemBox@3";
    case ItemRarity::Legendary:
        return "0UI/UI/#101商店/itemBox@4";
    case ItemRarity::Red:
        return "0UI/UI/#101商店/itemBox@5";
    default:
        return "0UI/UI/#101商店/itemBox@1";
    }
}

void SellItemCell::Btn_Buy()
{
    // Tests the cell's own copy, so a purchase blocks further taps here once Setup has run with
    // the sold offer.
    if (sellItemInfo.isSoldOut)
        return;
    P2("buy");
    if (onBuy)
        onBuy(*this);
}

void SellItemCell::showSoldOut()
{
    SetImageA(imagebg.get(), 0);
    setShown(imagebg2, true);
    SetText(text_soldOut.get(), kSoldOut);
    setShown(image单位, false);
    setShown(text_price, false);
    if (pricePlate)
        pricePlate->setActive(false);
}

void SellItemCell::showPrice(int adsWatched)
{
    if (pricePlate)
        pricePlate->setActive(true);
    setShown(text_soldOut, false);
    SetText(text_price.get(), priceText(sellItemInfo, adsWatched));
    showPicture(image单位, unitIconPath(sellItemInfo.sellunitEnum));
}

void SellItem英雄碎片::Setup(const SellItemInfo& info, int adsWatched)
{
    sellItemInfo = info;
    SetText(text_title.get(), info.title);
    SetText(text_count.get(), fmt::format("x{}", info.count));
    const auto hero = heroModels().find(info.itemCode);
    logInfo("{}", hero ? hero->HeroName : info.itemCode);
    const bool figure = showHeroFigure(skelUI父节点, info.itemCode);
    // The flat icon stands in when no portrait could be placed; with a portrait, or for an unknown
    // hero, the path is empty and the image is hidden.
    showPicture(imageIcon, figure || !hero ? std::string() : hero->IconPath);
    if (imagebg)
        imagebg->picture = kShardGround;
    setShown(imagebg2, false);
    if (info.isSoldOut) {
        showSoldOut();
        return;
    }
    // Undoes the 0 that showSoldOut leaves on the ground, in case the cell is set up again.
    SetImageA(imagebg.get(), 1);
    showPrice(adsWatched);
}

void SellItem道具::Setup(const SellItemInfo& info)
{
    sellItemInfo = info;
    const auto item = findItem(info.itemCode);
    // An unknown item still gets a cell, with its code as the title and the Common frame.
    SetText(text_title.get(), item ? item->name : info.itemCode);
    SetText(text_count.get(), fmt::format("x{}", info.count));
    SetBG(item ? item->itemRarity : ItemRarity::Common);
    logInfo("道具-isSoldOut {}", info.isSoldOut);
    setShown(imagebg2, false);
    setShown(image单位, false);
    setShown(text_price, false);
    if (info.isSoldOut) {
        showSoldOut();
        return;
    }
    SetImageA(imagebg.get(), 1);
    // The ad count matters just for offers priced in ads; a scroll offer at 2000 gold reads "2000"
    // whatever is passed.
    showPrice(0);
}

void SellItem道具::SetBG(ItemRarity rarity)
{
    if (imagebg)
        imagebg->picture = itemBoxPath(rarity);
}

} // namespace zorvak
