#pragma once

// The passive cards that make their holder sturdier at once when attached: more maximum health (filled up at the
// same moment), and for the helmet and the magic shield more resistance as well. The resistance goes into the
// holder's base value, which the unit rebuilds its resistance from every frame, so it lasts the fight.

#include "game/skills/passive/passive_skill.h"

#include <span>

namespace zorvak {

/// One level of a health passive: the health it adds and the resistances, in percent.
struct HealthRow {
    int health;
    int physical = 0;
    int magic = 0;
};

class HealthPassive : public PassiveSkill {
public:
    int add最大血量 = 0;

protected:
    HealthPassive(std::string_view name, int health, std::span<const HealthRow> rows);
    void InitSkillLV() override;
    void applyOnAttach() override;
    /// The resistances of the level, written into the class's own fields.
    virtual void takeResistances(const HealthRow& /*row*/) {}
    virtual void addResistances() {}

private:
    std::span<const HealthRow> rows_;
};

/// 刚毅.
class Skill_BD_GangYi : public HealthPassive {
public:
    Skill_BD_GangYi();
    std::string_view typeName() const override { return "Skill_BD_GangYi"; }
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
};

/// 毛皮帽.
class Skill_BD_MaoPiMao : public HealthPassive {
public:
    Skill_BD_MaoPiMao();
    std::string_view typeName() const override { return "Skill_BD_MaoPiMao"; }
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
};

/// 精钢头盔: health and physical resistance.
class Skill_BD_HeiTieTou : public HealthPassive {
public:
    Skill_BD_HeiTieTou();
    std::string_view typeName() const override { return "Skill_BD_HeiTieTou"; }
    int add物理防御 = 10;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;

protected:
    void takeResistances(const HealthRow& row) override { add物理防御 = row.physical; }
    void addResistances() override;
};

/// 魔法盾: health and magic resistance.
class Skill_BD_MoFaDun : public HealthPassive {
public:
    Skill_BD_MoFaDun();
    std::string_view typeName() const override { return "Skill_BD_MoFaDun"; }
    int add魔法防御 = 10;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;

protected:
    void takeResistances(const HealthRow& row) override { add魔法防御 = row.magic; }
    void addResistances() override;
};

/// A prototype with no card: its texts only promise an effect.
class Skill_BD_LengQue : public HealthPassive {
public:
    Skill_BD_LengQue();
    std::string_view typeName() const override { return "Skill_BD_LengQue"; }
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
};

} // namespace zorvak
