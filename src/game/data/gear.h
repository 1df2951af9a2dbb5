#pragma once

// One piece of equipment or one totem. The gear catalogue holds a template per gear id; every piece the player owns
// is a `Clone` of a template, then rolled, and is saved in the player record field by field: the field names below
// are the keys of a saved piece, in this order.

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

    /// A piece with a new `uuid` and the given look; every stat is 0.
    static Gear make(std::string id, std::string nickName, std::string bigType, std::string type, std::string useType,
                     std::string iconPath, ItemRarity itemRarity, int tierNo);

    /// A scratch piece of equipment for a screen to fill: `Common` rarity, a new `uuid`.
    static Gear makeScratch(std::string id, std::string nickName, std::string type, std::string iconPath);

    /// A new piece of this gear's kind: same names, slot, icon, rarity and tier, a new `uuid`, every stat 0.
    Gear Clone() const;
};

} // namespace zorvak
