#pragma once

// The taunt card "嘲讽": every enemy close to the caster must attack it and cannot cast for a few seconds, and the
// caster hardens by 10 physical resistance for each enemy it caught. The super form also returns 80 % of the damage
// taken while the taunt lasts.

#include "game/units/skill/skill_base.h"

namespace zorvak {

class Skill_ChaoFeng : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_ChaoFeng"; }

    Skill_ChaoFeng();

    std::string 技能特效 = "Prefabs/SkillObj/嘲讽特效";
    std::string 技能命中效果 = "Prefabs/SkillObj/嘲讽命中";
    int 伤害 = 60;
    float 持续时间 = 4;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

    void InitSkillLV();
};

} // namespace zorvak
