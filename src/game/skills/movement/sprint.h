#pragma once

// The sprint of a hero that flees: when an enemy comes within 2, the holder runs off at two and a half times its
// speed for 1.3 s, at most three times a fight. It never holds up the holder's other skills. The speeds it raised
// are put back when the sprint ends, also when the skill goes first.

#include "engine/routine/routine.h"
#include "game/units/skill/skill_base.h"

namespace zorvak {

class Skill_JiPao : public SkillBase {
public:
    static constexpr float kTrigger = 2;
    static constexpr float kSpeedFactor = 2.5f;
    static constexpr float kSprintSeconds = 1.3f;

    Skill_JiPao();
    std::string_view typeName() const override { return "Skill_JiPao"; }

    int 使用次数 = 3;
    bool isRuning = false;
    float src_moveSpeed = 0;
    float src_animationSpeed = 1;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override { return ""; }
    std::string InfoLV2() override { return ""; }
    std::string InfoLV3() override { return ""; }
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    void 开始逃跑();
    Routine ResetMoveSpeedAfterDelay(Ref<HeroBase> unit, float delaySeconds);

protected:
    void onDestroy() override;

private:
    void restore(HeroBase& unit);

    Ref<HeroBase> runner_;
};

} // namespace zorvak
