#pragma once

// The side-wide bonus of the player's worn gear, kept where the fight reads it. The gear screen calls this with the
// sum of the worn pieces whenever they change.

#include "game/data/gear.h"
#include "game/units/common/fight_context.h"

namespace zorvak {

struct FightBuffMan {
    static void RefrGearBuff(const Gear& gear)
    {
        fightContext().gloGearBuff = {.团队物理抵抗 = gear.团队物理抵抗,
                                      .团队魔法抵抗 = gear.团队魔法抵抗,
                                      .团队输出 = gear.团队攻击,
                                      .团队生命 = gear.团队生命};
    }
};

} // namespace zorvak
