/*
 * Funnels each way of making a piece through make, which draws a new uuid every time and leaves
 * all stats and flags at their defaults; Clone and makeScratch only choose its arguments.
 */
#include "game/data/gear.h"

#include "platform/crypto.h"
#include "platform/random.h"

namespace zorvak {

Gear Gear::make(std::string id, std::string nickName, std::string bigType, std::string type, std::string useType,
                std::string iconPath, ItemRarity itemRarity, int tierNo)
{
    Gear gear;
    gear.id = std::move(id);
    gear.nickName = std::move(nickName);
    gear.bigType = std::move(bigType);
    gear.type = std::move(type);
    gear.UseType = std::move(useType);
    gear.iconPath = std::move(iconPath);
    gear.itemRarity = itemRarity;
    gear.tierNo = tierNo;
    gear.uuid = newGuidText(rng());
    return gear;
}

Gear Gear::makeScratch(std::string id, std::string nickName, std::string type, std::string iconPath)
{
    return make(std::move(id), std::move(nickName), "装备", std::move(type), "", std::move(iconPath),
                ItemRarity::Common, 1);
}

// Unlike a plain copy, this leaves behind rolled stats, enhancement and the equipped flag, and the
// result gets its own uuid.
Gear Gear::Clone() const
{
    return make(id, nickName, bigType, type, UseType, iconPath, itemRarity, tierNo);
}

} // namespace zorvak
