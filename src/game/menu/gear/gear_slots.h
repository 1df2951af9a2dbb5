#pragma once

// The six equipment slots of the gear tab, in the order every slot list is built: weapon, off hand, armour, legs,
// shoes, ring. A slot is named by the use type of the pieces that go into it; its strengthening level is kept in the
// player record, so it stays when the piece in it changes.

#include "game/core/records/player_data.h"

#include <array>
#include <optional>
#include <string_view>

namespace zorvak {

struct GearSlot {
    std::string_view useType;
    /// What an empty slot shows.
    std::string_view caption;
    int PlayerGear::*strengLv;
    /// The name of the value that strengthening raises.
    std::string_view valueName;
};

inline constexpr std::size_t kGearSlotCount = 6;

// clang-format off
inline constexpr std::array<GearSlot, kGearSlotCount> kGearSlots = {{
    {.useType = "主手", .caption = "主手", .strengLv = &PlayerGear::Gear武器StrengLv, .valueName = "攻击力"},
    {.useType = "副手", .caption = "副手", .strengLv = &PlayerGear::Gear副手StrengLv, .valueName = "攻击力"},
    {.useType = "护甲", .caption = "护甲", .strengLv = &PlayerGear::Gear身体StrengLv, .valueName = "生命"},
    {.useType = "护腿", .caption = "护腿", .strengLv = &PlayerGear::Gear腿StrengLv, .valueName = "生命"},
    {.useType = "鞋", .caption = "鞋子", .strengLv = &PlayerGear::Gear鞋StrengLv, .valueName = "物理抵抗"},
    {.useType = "戒指", .caption = "戒指", .strengLv = &PlayerGear::Gear首饰StrengLv, .valueName = "魔法抵抗"},
}};
// clang-format on

/// The index of the slot of a use type, or nothing for a name outside the six (a totem's "项链").
inline std::optional<std::size_t> gearSlotIndex(std::string_view useType)
{
    for (std::size_t i = 0; i < kGearSlots.size(); ++i)
        if (kGearSlots[i].useType == useType)
            return i;
    return std::nullopt;
}

/// The strengthening level of the slot of a use type; 0 outside the six.
inline int strengLevelOf(const PlayerGear& levels, std::string_view useType)
{
    const auto slot = gearSlotIndex(useType);
    return slot ? levels.*kGearSlots[*slot].strengLv : 0;
}

} // namespace zorvak
