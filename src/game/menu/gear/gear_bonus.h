#pragma once

// The gear bonus: the four team stats of the worn equipment, summed, which every unit of the player's side adds when
// it spawns. Only the team stats count: not the base or career stats of the pieces, not the strengthening levels and
// not the totems. It is kept in memory for the process and recomputed whenever the worn gear changes.

#include "engine/scene/behaviour.h"
#include "game/core/records/player_data.h"

#include <array>

namespace zorvak {

/// Adds the four team stats of `addGear` to `sumGear`; nothing for no piece.
void AddGearAttr(Gear& sumGear, const Gear* addGear);

/// The piece worn in each slot, in slot order: the last piece of the inventory that is marked worn for that slot.
std::array<Gear*, 6> wornPieces(GearInventory& inventory);

/// Sums the pieces and makes the sum the bonus that fights read.
void refreshGearBonus(const std::array<Gear*, 6>& pieces);

/// Sets the bonus from the record as the hub loads, before the gear tab has ever been opened.
class GearBonusAtLoad : public Behaviour {
public:
    std::string_view typeName() const override { return "GearBonusAtLoad"; }

protected:
    void onCreate() override;
};

} // namespace zorvak
