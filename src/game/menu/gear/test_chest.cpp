/*
 * Rolls the test chest's drops, writes the granted ones straight into the player record and
 * returns a list of them for the caller.
 */
#include "game/menu/gear/test_chest.h"

#include "game/data/chest_catalogue.h"
#include "game/data/gear_catalogue.h"
#include "game/units/common/common.h"

namespace zorvak {

ChestGrant openTestChest(PlayerData& player)
{
    const Chest chest = testChest();
    // The claim is recorded before anything is granted, as with every chest.
    player.useChestsID.push_back(chest.Id);
    ChestGrant grant;
    for (const BossDropItem& drop : chest.dropItems) {
        if (drop.isEmpty() || !Common::百分比概率(drop.dropPer))
            continue;
        if (!drop.item) {
            if (auto piece = createGear(drop.gear->id, true)) {
                // The uuid is copied before the piece is moved into the bag, since the moved-from
                // piece may no longer hold it.
                grant.gearUuids.push_back(piece->uuid);
                player.gearInventory.AddItem(std::move(*piece));
            }
            continue;
        }
        const std::string& id = drop.item->id;
        // The two currencies are counters of the record, not stacks in the item bag.
        if (id == "钻石")
            player.diamond += drop.dropCount;
        else if (id == "金币")
            player.gold += drop.dropCount;
        else
            player.itemInventory.AddItem(id, drop.dropCount);
        grant.items.emplace_back(id, drop.dropCount);
    }
    return grant;
}

} // namespace zorvak
