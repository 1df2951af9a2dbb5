#pragma once

// The stealth card "隐匿": a wounded caster slips out of sight for a few seconds; enemies aiming at it let go and
// cannot search it out. A skeleton-drawn caster turns half clear and loses its ground shadow meanwhile.

#include "game/units/skill/skill_base.h"

namespace zorvak {

class Skill_YinNi : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_YinNi"; }

    Skill_YinNi();

    float 持续时间 = 3;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

    void InitSkillLV();
};

} // namespace zorvak
