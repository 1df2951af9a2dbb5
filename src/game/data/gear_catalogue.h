#pragma once

// The gear catalogue: 54 shared templates by gear id, 48 pieces of equipment (six slots, eight tiers) and six totems,
// and the making of owned pieces from them. A made piece is a new `Gear` with its own uuid; equipment rolls its rarity
// and the values of its slot, a totem rolls one attribute.

#include "game/core/catalogue/keyed_table.h"
#include "game/data/gear.h"

#include <memory>
#include <optional>
#include <string_view>

namespace zorvak {

/// The attributes a totem can carry, in the order of the roll.
enum class AttributeType {
    团队生命 = 0,
    团队输出 = 1,
    团队物理抵抗 = 2,
    团队魔法抵抗 = 3,
    战士生命 = 4,
    战士攻击 = 5,
    刺客生命 = 6,
    刺客攻击 = 7,
    法师生命 = 8,
    法师攻击 = 9,
    辅助生命 = 10,
    辅助攻击 = 11,
    射手生命 = 12,
    射手攻击 = 13,
};

inline constexpr int attributeTypeCount = 14;

const KeyedTable<Gear>& gearCatalogue();

/// The shared template of an id, or null after the logged line "获取Gear失败=> " and the id.
std::shared_ptr<const Gear> findGear(std::string_view id);

/// A new owned piece of a template, rolled when `roll` is set; nothing for an id without a template.
std::optional<Gear> createGear(std::string_view id, bool roll = true);

/// Rolls rarity and slot values onto a piece of equipment.
void rollEquipment(Gear& gear);

/// Rolls the one attribute of a totem and makes it `Uncommon`.
void rollTotem(Gear& gear);

/// Rolls one more totem attribute onto a piece, leaving its rarity; a repeated attribute is rolled anew.
void rollTotemAttribute(Gear& gear);

/// A new rolled piece with one more totem attribute on top: one or two attributes.
std::optional<Gear> createTotem(std::string_view id);

/// The attribute step of a made piece that rolls nothing more: the piece comes back as it went in.
inline Gear createGear属性(Gear gear)
{
    return gear;
}

/// Scales a main-hand value by tier and rarity: rarities below `Rare` keep it.
int scaledAttribute(int value, const Gear& gear);

} // namespace zorvak
