#pragma once

// The two proc cards: after a basic attack of the holder hits, a roll may stun the victim for a second and a half
// and deal extra physical damage in the holder's name; the white bull's kind also shoves the victim one unit away.
// Their chance depends on whether the holder fights in melee, known only once it starts.

#include "game/skills/passive/passive_skill.h"

namespace zorvak {

class StunHammer : public PassiveSkill {
public:
    int add伤害 = 100;
    int 击晕几率per = 15;
    void ATKAfter(const Ref<GameObject>& victim, HeroBase* victimUnit) override;

protected:
    explicit StunHammer(std::string_view name);
    void InitSkillLV() override;
    /// What a successful roll adds to the stun and the damage.
    virtual void extraOnProc(HeroBase& /*victim*/) {}
};

/// 晕锤. Its own name differs from its card's; the catalogue knows both.
class Skill_BD_YunChui : public StunHammer {
public:
    Skill_BD_YunChui();
    std::string_view typeName() const override { return "Skill_BD_YunChui"; }
    void PassiveInit() override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
};

/// 白牛击退.
class Skill_BD_YunChui2 : public StunHammer {
public:
    Skill_BD_YunChui2();
    std::string_view typeName() const override { return "Skill_BD_YunChui2"; }
    void PassiveInit() override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;

protected:
    void extraOnProc(HeroBase& victim) override;
};

} // namespace zorvak
