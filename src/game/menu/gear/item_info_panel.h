#pragma once

// The item information panel: an item's icon in its rarity frame under a bar of the rarity's colour, its name, its
// kind and its description. It is opened from the material bag of the gear tab and from the hero collection.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/data/item.h"

#include <memory>
#include <string>

namespace zorvak {

class Image;
class Label;

class Panel_ItemInfo : public Behaviour {
public:
    Ref<Image> image_Icon;
    Ref<Image> image_bg;
    Ref<Image> image_品质条bg;
    Ref<Label> text_name;
    Ref<Label> text_type;
    Ref<Label> text_info;
    std::shared_ptr<const Item> item;

    void Setup(std::shared_ptr<const Item> shown);
    void itemRarityBG(const Item& model, const Ref<Image>& image);
    void item品质条BG(const Item& model, const Ref<Image>& image);
    void Btn_Click() {}
    void Btn_Close();

    std::string_view typeName() const override { return "Panel_ItemInfo"; }
};

/// The rarity bar of a rarity from `Uncommon` to `Red`; empty for any other.
std::string rarityBarPath(ItemRarity rarity);

} // namespace zorvak
