#pragma once

// The phoenix card "凤凰重生": a phoenix wraps the caster for 6 seconds. A caster still alive at the end is
// restored to full hit points and bursts in flame, burning and stunning the enemies around it; one that falls
// meanwhile just loses its phoenix.

#include "engine/routine/routine.h"
#include "game/units/skill/skill_base.h"

namespace zorvak {

class Skill_FengHuangChongSheng : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_FengHuangChongSheng"; }

    Skill_FengHuangChongSheng();

    std::string 凤凰动画 = "Prefabs/SkillObj/凤凰";
    std::string 范围动画 = "Prefabs/SkillObj/凤凰范围";
    std::string 天火动画 = "Prefabs/SkillObj/天火";
    int 减速Per = 30;
    float 减速Range = 7;
    Ref<GameObject> 凤凰Obj;
    Ref<GameObject> 范围动画Obj;
    bool 使用ing = false;
    float 持续时间 = 6;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

    void InitSkillLV();
    /// True while the caster lives; a fallen caster ends the phoenix.
    bool CheckLive();
    /// Makes the caster solid and findable again after a while, as the ghost form does; the phoenix itself neither
    /// fades nor hides its caster, so nothing starts it.
    Routine RestoreAfterDelay(float seconds);

protected:
    void onFrame() override;

private:
    void endPhoenix();
    void burst(HeroBase& holder);
};

} // namespace zorvak
