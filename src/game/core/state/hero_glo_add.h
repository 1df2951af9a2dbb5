#pragma once

// The bonus that the hero collection gives all the player's units, summed by the collection screen and added when
// a unit spawns. Never saved.

namespace zorvak {

struct HeroGloAdd {
    int 战士总等级 = 0;
    int 射手总等级 = 0;
    int 法师总等级 = 0;
    int 刺客总等级 = 0;
    int 辅助总等级 = 0;
    float 全局物理抵抗 = 0;
    float 全局魔法抵抗 = 0;
    int 全局生命 = 0;
    int 全局攻击 = 0;
};

} // namespace zorvak
