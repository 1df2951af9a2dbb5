#pragma once

// The shockwave of a summoned bear: it stamps when an enemy comes close, and 0.7 s later every unit of the other
// side within 3 of it, the fallen too, takes the blow and is thrown away from the bear. The blow lands from where
// the bear stands then, and is lost if the bear is gone.

#include "game/units/skill/skill_base.h"

#include <string>

namespace zorvak {

class Skill_ZhenTui : public SkillBase {
public:
    Skill_ZhenTui();
    std::string_view typeName() const override { return "Skill_ZhenTui"; }

    std::string 子弹;
    int 伤害 = 80;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    void DelayedFunction();
};

} // namespace zorvak
