#pragma once

// The passive cards that sharpen their holder's basic attack when it starts: more damage (热烈), life steal from
// basic attacks (嗜血, whose third level also gives the whole side a life-steal aura), or both at once, healing
// beyond maximum health (吸血剑, a fusion product).

#include "game/skills/passive/passive_skill.h"

namespace zorvak {

/// 热烈.
class Skill_BD_ReLie : public PassiveSkill {
public:
    Skill_BD_ReLie();
    std::string_view typeName() const override { return "Skill_BD_ReLie"; }
    int add伤害 = 30;
    void PassiveInit() override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;

protected:
    void InitSkillLV() override;
};

/// 嗜血.
class Skill_BD_ShiXue : public PassiveSkill {
public:
    Skill_BD_ShiXue();
    std::string_view typeName() const override { return "Skill_BD_ShiXue"; }
    int 吸血百分比 = 15;
    int addDamage = 0;
    void PassiveInit() override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;

protected:
    void InitSkillLV() override;
};

/// 吸血剑: the same at every level.
class Skill_BD_XiXueJian : public PassiveSkill {
public:
    Skill_BD_XiXueJian();
    std::string_view typeName() const override { return "Skill_BD_XiXueJian"; }
    int add伤害 = 70;
    int 吸血百分比 = 30;
    void PassiveInit() override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
};

/// 贪婪: a prototype with no card; it changes nothing in a fight.
class Skill_BD_TanLan : public PassiveSkill {
public:
    Skill_BD_TanLan();
    std::string_view typeName() const override { return "Skill_BD_TanLan"; }
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
};

} // namespace zorvak
