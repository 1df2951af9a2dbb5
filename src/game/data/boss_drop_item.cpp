/*
 * Builds drop entries from ids; each factory looks up one template and leaves the other pointer
 * null, so an id that finds nothing gives an entry that isEmpty reports.
 */
#include "game/data/boss_drop_item.h"

#include "game/data/gear_catalogue.h"
#include "game/data/item_catalogue.h"

namespace zorvak {

BossDropItem BossDropItem::Create(std::string_view itemId, int dropCount, int dropPer)
{
    return {.item = findItem(itemId), .dropCount = dropCount, .dropPer = dropPer};
}

BossDropItem BossDropItem::CreateGear(std::string_view gearId, int dropCount, int dropPer)
{
    return {.gear = findGear(gearId), .dropCount = dropCount, .dropPer = dropPer};
}

} // namespace zorvak
