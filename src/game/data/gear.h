#pragma once

// One piece of equipment or one totem. The gear catalogue holds a template per gear id; every piece the player owns
// is a `Clone` of a template, then rolled, and is saved in the player record field by field: the field names below
// are the keys of a saved piece, in this order.

#include "game/core/records/record_fields.h"
#include "game/data/item.h"

#include <memory>
#include <string>

namespace zorvak {

struct Gear {
    std::string id;
    std::string nickName;
    std::string bigType;
    std::string type;
    std::string iconPath;
    int Enhancement = 0;
    int Quantity = 0;
    int MerchantPrice = 0;
    bool IsEquipped = false;
    ItemRarity itemRarity = ItemRarity::Common;
    int tierNo = 1;
    std::string uuid;
    int Base生命 = 0;
    int Base攻击 = 0;
    int Base物理抵抗 = 0;
    int Base魔法抵抗 = 0;
    int 团队生命 = 0;
    int 团队攻击 = 0;
    int 团队物理抵抗 = 0;
    int 团队魔法抵抗 = 0;
    int 战士生命 = 0;
    int 战士攻击 = 0;
    int 刺客生命 = 0;
    int 刺客攻击 = 0;
    int 法师生命 = 0;
    int 法师攻击 = 0;
    int 辅助生命 = 0;
    int 辅助攻击 = 0;
    int 射手生命 = 0;
    int 射手攻击 = 0;
    std::string UseType;
    std::string 攻击类型;
    int LevelRequirement = 0;
    std::string SetName;
    int SetPieceCount = 0;
    bool IsUnique = false;

    static constexpr auto fields()
    {
        return std::tuple{
            RECORD_FIELD(Gear, id),           RECORD_FIELD(Gear, nickName),      RECORD_FIELD(Gear, bigType),
            RECORD_FIELD(Gear, type),         RECORD_FIELD(Gear, iconPath),      RECORD_FIELD(Gear, Enhancement),
            RECORD_FIELD(Gear, Quantity),     RECORD_FIELD(Gear, MerchantPrice), RECORD_FIELD(Gear, IsEquipped),
            RECORD_FIELD(Gear, itemRarity),   RECORD_FIELD(Gear, tierNo),        RECORD_FIELD(Gear, uuid),
            RECORD_FIELD(Gear, Base生命),     RECORD_FIELD(Gear, Base攻击),      RECORD_FIELD(Gear, Base物理抵抗),
            RECORD_FIELD(Gear, Base魔法抵抗), RECORD_FIELD(Gear, 团队生命),      RECORD_FIELD(Gear, 团队攻击),
            RECORD_FIELD(Gear, 团队物理抵抗), RECORD_FIELD(Gear, 团队魔法抵抗),  RECORD_FIELD(Gear, 战士生命),
            RECORD_FIELD(Gear, 战士攻击),     RECORD_FIELD(Gear, 刺客生命),      RECORD_FIELD(Gear, 刺客攻击),
            RECORD_FIELD(Gear, 法师生命),     RECORD_FIELD(Gear, 法师攻击),      RECORD_FIELD(Gear, 辅助生命),
            RECORD_FIELD(Gear, 辅助攻击),     RECORD_FIELD(Gear, 射手生命),      RECORD_FIELD(Gear, 射手攻击),
            RECORD_FIELD(Gear, UseType),      RECORD_FIELD(Gear, 攻击类型),      RECORD_FIELD(Gear, LevelRequirement),
            RECORD_FIELD(Gear, SetName),      RECORD_FIELD(Gear, SetPieceCount), RECORD_FIELD(Gear, IsUnique)};
    }
    bool operator==(const Gear&) const = default;

    /// A piece with a new `uuid` and the given look; every stat is 0.
    static Gear make(std::string id, std::string nickName, std::string bigType, std::string type, std::string useType,
                     std::string iconPath, ItemRarity itemRarity, int tierNo);

    /// A scratch piece of equipment for a screen to fill: `Common` rarity, a new `uuid`.
    static Gear makeScratch(std::string id, std::string nickName, std::string type, std::string iconPath);

    /// A new piece of this gear's kind: same names, slot, icon, rarity and tier, a new `uuid`, every stat 0.
    Gear Clone() const;
};

} // namespace zorvak
