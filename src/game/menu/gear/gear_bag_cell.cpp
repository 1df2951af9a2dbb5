/*
 * Draws one bag cell and turns a tap on it into a call to the gear tab. Setup stores just the
 * uuid, and item() looks the piece up afresh at each tap, so a tap does nothing when the lookup
 * finds no piece.
 */
#include "game/menu/gear/gear_bag_cell.h"

#include "game/core/state/game_man.h"
#include "game/data/rarity_frame.h"
#include "game/menu/gear/gear_list_manage.h"
#include "game/menu/gear/widget_writes.h"

namespace zorvak {

using namespace gear_ui;

void PrefGearItem::Setup(const Gear* shown)
{
    if (!shown) {
        // Cells can be set up again, so the old uuid must go, or a tap on the empty cell would
        // still open the earlier piece.
        uuid_.clear();
        paint(image_bg, std::string(emptyFramePath));
        paintIcon(image_icon, "", false);
        return;
    }
    uuid_ = shown->uuid;
    paintIcon(image_icon, shown->iconPath);
    paint(image_bg, framePathOf(*shown));
    // A piece's tier is what tells two pieces of one look apart; totems have none to tell.
    if (shown->bigType == "装备")
        write(text_count, std::to_string(shown->tierNo) + "0级");
    else
        show(text_count, false);
}

Gear* PrefGearItem::item() const
{
    GameMan& game = GameMan::Instance();
    if (uuid_.empty() || !game.playData)
        return nullptr;
    return game.playData->gearInventory.GetUUID(uuid_);
}

void PrefGearItem::Btn_Click()
{
    GearListManage* gearTab = GearListManage::Instance();
    if (Gear* piece = item(); piece && gearTab)
        gearTab->Pub_GearClickItem(piece);
}

} // namespace zorvak
