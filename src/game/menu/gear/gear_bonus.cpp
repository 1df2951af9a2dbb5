/*
 * Sums the team stats of the worn pieces into a scratch piece and hands it to FightBuffMan. The
 * pieces come from the caller or, when GearBonusAtLoad is created, from the worn flags in the
 * record.
 */
#include "game/menu/gear/gear_bonus.h"

#include "game/core/state/game_man.h"
#include "game/menu/gear/gear_slots.h"
#include "game/units/common/fight_buff_man.h"

namespace zorvak {

void AddGearAttr(Gear& sumGear, const Gear* addGear)
{
    if (!addGear)
        return;
    sumGear.团队生命 += addGear->团队生命;
    sumGear.团队攻击 += addGear->团队攻击;
    sumGear.团队物理抵抗 += addGear->团队物理抵抗;
    sumGear.团队魔法抵抗 += addGear->团队魔法抵抗;
}

std::array<Gear*, 6> wornPieces(GearInventory& inventory)
{
    // A slot without a worn piece stays null, which AddGearAttr skips.
    std::array<Gear*, 6> worn{};
    for (Gear* piece : inventory.GetAllItems("装备"))
        if (piece->IsEquipped)
            if (const auto slot = gearSlotIndex(piece->UseType))
                worn[*slot] = piece;
    return worn;
}

void refreshGearBonus(const std::array<Gear*, 6>& pieces)
{
    // Each call sums into a new scratch piece, so an earlier sum is not counted twice.
    Gear sum = Gear::makeScratch("temp", "1", "", "");
    for (const Gear* piece : pieces)
        AddGearAttr(sum, piece);
    FightBuffMan::RefrGearBuff(sum);
}

void GearBonusAtLoad::onCreate()
{
    GameMan& game = GameMan::Instance();
    if (game.playData)
        refreshGearBonus(wornPieces(game.playData->gearInventory));
}

} // namespace zorvak
