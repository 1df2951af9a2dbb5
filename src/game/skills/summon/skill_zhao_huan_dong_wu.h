#pragma once

// The card "召唤动物": a sturdy turtle at level 1, a crab at level 2, two thick-shelled crabs either side of the
// caster at level 3. Summons add up: each cast brings new ones.

#include "game/skills/summon/summon_base.h"

namespace zorvak {

class Skill_ZhaoHuanDongWu : public SummonSkill {
public:
    std::string_view typeName() const override { return "Skill_ZhaoHuanDongWu"; }

    Skill_ZhaoHuanDongWu();

    std::string 召唤动物2;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

    void InitSkillLV();
};

} // namespace zorvak
