#pragma once

// The fused card "融合_旋风斩传送" ("闪刃回旋"): the holder heals itself past its maximum, blinks through the weakest
// enemy close by and spins a heavy blade storm for 5 s, immune to stuns meanwhile.

#include "game/units/skill/skill_base.h"

namespace zorvak {

class Skill_RH_XuanFZ_ChuanS : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_RH_XuanFZ_ChuanS"; }

    std::string 传送走 = "Prefabs/SkillObj/传送走";
    std::string 传送来 = "Prefabs/SkillObj/传送来";
    std::string 击中特效 = "Prefabs/SkillObj/旋风斩击中";
    /// The storm; the code gives the copy its storm behaviour.
    std::string 攻击特效 = "Prefabs/SkillObj/旋风斩";
    float 技能持续时间 = 5;
    int 每秒伤害 = 100;
    float 命中范围 = 3;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

protected:
    void onCreate() override;
};

} // namespace zorvak
