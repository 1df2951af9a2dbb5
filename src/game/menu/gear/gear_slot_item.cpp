/*
 * Wears a piece in one slot and draws it. The state is split: the slot keeps the uuid, the piece
 * carries the worn flag, and the player record holds the strengthening level by use type. Setup
 * changes the flags, while clear resets only the slot.
 */
#include "game/menu/gear/gear_slot_item.h"

#include "game/core/state/game_man.h"
#include "game/data/gear_catalogue.h"
#include "game/data/rarity_frame.h"
#include "game/menu/gear/gear_list_manage.h"
#include "game/menu/gear/gear_slots.h"
#include "game/menu/gear/widget_writes.h"

namespace zorvak {

using namespace gear_ui;

void PutOnGearItem::Setup(Gear& item)
{
    object().setActive(true);
    // Wearing the piece the slot already holds clears its flag first, then sets it again.
    if (Gear* previous = gear())
        previous->IsEquipped = false;
    // Replaced only after gear() has found the previous piece by the old uuid. getStrengLv below
    // needs the new one.
    uuid_ = item.uuid;
    item.IsEquipped = true;
    show(defaultText, false);
    const auto shape = gearCatalogue().find(item.id);
    paintIcon(image_icon, shape ? shape->iconPath : item.iconPath);
    itemRarityBG(item, image_bg);
    // Level 0 leaves the label blank; level 3 reads "+3".
    const int level = getStrengLv();
    write(text_lv, level == 0 ? std::string() : "+" + std::to_string(level));
}

void PutOnGearItem::clear()
{
    // From here gear() answers null, so the next Setup finds no previous piece whose flag it would
    // clear.
    uuid_.clear();
    show(defaultText, true);
    paintIcon(image_icon, "", false);
    paint(image_bg, std::string(emptyFramePath));
    show(text_lv, false);
}

Gear* PutOnGearItem::gear() const
{
    GameMan& game = GameMan::Instance();
    if (uuid_.empty() || !game.playData)
        return nullptr;
    return game.playData->gearInventory.GetUUID(uuid_);
}

int PutOnGearItem::getStrengLv() const
{
    const Gear* worn = gear();
    const GameMan& game = GameMan::Instance();
    // The level is reached through the worn piece, so an empty slot answers 0 whatever the record
    // holds.
    if (!worn || !game.playData)
        return 0;
    return strengLevelOf(game.playData->playerGear, worn->UseType);
}

void PutOnGearItem::itemRarityBG(const Gear& shown, const Ref<Image>& image)
{
    paint(image, framePathOf(shown));
}

void PutOnGearItem::Btn_Click()
{
    GearListManage* gearTab = GearListManage::Instance();
    if (Gear* worn = gear(); worn && gearTab)
        gearTab->Pub_GearClickItem(worn);
}

} // namespace zorvak
