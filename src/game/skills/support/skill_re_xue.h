#pragma once

// Hot blood, "热血": a self boost with no card of its own (it reaches a unit through a template, and is an
// ingredient of a fusion): for a few seconds the caster attacks faster, grows and glows red, then returns exactly to
// how it was.

#include "game/skills/support/boost.h"
#include "game/units/skill/skill_base.h"

namespace zorvak {

class Skill_ReXue : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_ReXue"; }

    Skill_ReXue();
    ~Skill_ReXue() override;

    float 攻速加成 = 1.3f;
    float 精灵变大 = 1.3f;
    float 持续时间 = 5;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

    void InitSkillLV();
    bool isSkillActive() const { return boost_.active(); }

protected:
    void onFrame() override;
    void onDestroy() override;

private:
    AttackBoost boost_;
};

} // namespace zorvak
