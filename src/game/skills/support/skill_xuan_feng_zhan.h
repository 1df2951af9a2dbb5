#pragma once

// The blade-storm card "旋风斩": a storm of blades spins round the caster for a few seconds, cutting every enemy
// close to it twice a second, and the caster cannot be stunned or flee while it spins. In the super form the storm,
// its spin over, flies once at the weakest enemy nearby. The storm is its own object (`SO_XuanFengZhan`).

#include "game/units/skill/skill_base.h"

namespace zorvak {

class Skill_XuanFengZhan : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_XuanFengZhan"; }

    std::string 击中特效 = "Prefabs/SkillObj/旋风斩击中";
    /// The storm; the code gives the copy its `SO_XuanFengZhan`.
    std::string 攻击特效 = "Prefabs/SkillObj/旋风斩";
    float 技能持续时间 = 5;
    int 每秒伤害 = 100;
    float 命中范围 = 3;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

    void InitSkillLV();

protected:
    void onCreate() override;
};

} // namespace zorvak
