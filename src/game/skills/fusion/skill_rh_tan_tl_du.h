#pragma once

// The fused card "融合_弹弹乐_毒爆": a staff that bounces between enemies up to six times; each hit stuns and lays
// three poison ticks. A staff whose target is gone vanishes.

#include "game/skills/projectile/staff_and_hammer.h"
#include "game/units/buff/buff_base.h"
#include "game/units/skill/skill_base.h"

#include <memory>
#include <vector>

namespace zorvak {

class Skill_RH_TanTL_Du : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_RH_TanTL_Du"; }

    Skill_RH_TanTL_Du();

    std::string 子弹 = "Prefabs/SkillObj/融合_毒法杖";
    int 伤害 = 60;
    int 伤害_毒爆 = 0;
    std::string 毒爆命中效果 = "Prefabs/SkillObj/融合_毒爆";
    int 弹的次数 = 4;
    float 子弹速度 = 3;
    float 反弹的搜索范围 = 5;
    bool isDuBaoSuperSkill = false;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

    void InitSkillLV();
    const std::vector<std::shared_ptr<BuffBase>>& debuffs() const { return 子弹附带debuff_; }

private:
    std::vector<std::shared_ptr<BuffBase>> 子弹附带debuff_;
};

/// The poison staff: the card's bouncing staff, whose every hit also stuns and poisons.
class SORH_TanTL_Du : public BouncingStaff {
public:
    std::string_view typeName() const override { return "SORH_TanTL_Du"; }
    void Setup(Skill_RH_TanTL_Du& skill, Ref<GameObject> holder, Ref<GameObject> target);
};

} // namespace zorvak
