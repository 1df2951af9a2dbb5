/*
 * Shows one item's texts, icon, frame and rarity bar, and builds the bar's path, which the gear
 * panels use too.
 */
#include "game/menu/gear/item_info_panel.h"

#include "engine/scene/game_object.h"
#include "game/data/rarity_frame.h"
#include "game/menu/gear/widget_writes.h"

#include <fmt/format.h>

namespace zorvak {

using namespace gear_ui;

std::string rarityBarPath(ItemRarity rarity)
{
    const int value = static_cast<int>(rarity);
    // A rarity outside Uncommon to Red has no bar and gives an empty path; inside it, the enum's
    // number ends the path, so 3 gives "品质条@3".
    if (value < static_cast<int>(ItemRarity::Uncommon) || value > static_cast<int>(ItemRarity::Red))
        return {};
    return fmt::format("0UI/Fight/#通用弹窗/品质条@{}", value);
}

void Panel_ItemInfo::Setup(std::shared_ptr<const Item> shown)
{
    object().setActive(true);
    // The panel holds a share of the item, which keeps it alive while it is shown.
    item = std::move(shown);
    if (!item)
        return;
    write(text_name, item->name);
    write(text_info, item->info);
    write(text_type, item->type);
    paintIcon(image_Icon, item->iconPath);
    itemRarityBG(*item, image_bg);
    item品质条BG(*item, image_品质条bg);
}

void Panel_ItemInfo::itemRarityBG(const Item& model, const Ref<Image>& image)
{
    paint(image, framePathOf(model));
}

void Panel_ItemInfo::item品质条BG(const Item& model, const Ref<Image>& image)
{
    paint(image, rarityBarPath(model.itemRarity));
}

void Panel_ItemInfo::Btn_Close()
{
    object().setActive(false);
}

} // namespace zorvak
