#pragma once

// The buy dialog of the shop tab: the offer's picture on its frame, its name, kind and description, the count, and the
// price with the icon of its currency. Confirming buys the offer whole or not at all; too little of the currency
// keeps the dialog open with a toast that says which.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"
#include "game/data/item.h"
#include "game/menu/shop/sell_item_info.h"

namespace zorvak {

class GameObject;
class Image;
class Label;

class Panel_BuyInfo final : public MonoBase {
public:
    Ref<Label> text_price;
    Ref<Label> text_count;
    Ref<Label> text_name;
    Ref<Label> text_type;
    Ref<Label> text_info;
    Ref<Image> image单位;
    /// The item's icon, or the hero's portrait for shards.
    Ref<Image> image_Icon;
    Ref<Image> image_bg;
    Ref<GameObject> skelUI父节点;

    /// The offer shown, and where it stands in the daily list (-1 for an ad offer).
    SellItemInfo info;
    int dailyIndex = -1;
    Item item;

    void Setup(const SellItemInfo& offer, int dailyIndex);
    void Btn_BuySure();
    void Btn_Close();

    std::string_view typeName() const override { return "Panel_BuyInfo"; }
};

} // namespace zorvak
