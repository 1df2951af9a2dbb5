#pragma once

// What the template of a skill that sends something flying sets: the thing thrown, what a hit shows, how far it
// lives and casts, its stun and its damage. The blade, the sniper arrow, the hook, the tornado and the bats share
// these; each skill reads only those it needs, and the level tables fill the rest.

#include "game/units/skill/skill_base.h"

#include <string>

namespace zorvak {

class ThrowingSkill : public SkillBase {
public:
    // --- Template values
    std::string 子弹命中效果;
    std::string 子弹;
    float 子弹存活距离 = 0;
    float 施法距离 = 0;
    float 晕眩时间 = 0;
    int 伤害量 = 0;
};

} // namespace zorvak
