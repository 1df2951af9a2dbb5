#pragma once

// The fused card "融合_吸血蝙蝠": a lasting basic-attack life steal, and on every cooldown a bat at every enemy near
// the holder; each bat bites, flies back and heals the holder by part of what it took, past its maximum. A bat
// whose enemy or holder is gone vanishes, and a fallen holder is not healed.

#include "engine/scene/behaviour.h"
#include "game/units/skill/skill_base.h"

namespace zorvak {

class Skill_RH_XiXue_BianF : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_RH_XiXue_BianF"; }

    std::string 子弹_蝙蝠 = "Prefabs/SkillObj/融合_吸血蝙蝠";
    float 蝙蝠施法距离 = 6;
    int 蝙蝠伤害量 = 240;
    int 蝙蝠技能吸血率 = 30;
    float 隐匿持续时间 = 3;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    /// The card's one set of values: it cannot be raised.
    void InitSkillLV();
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    void PassiveInit() override;

    void InitHeroArrt();
};

class SORH_XiXue_BianF : public Behaviour {
public:
    std::string_view typeName() const override { return "SORH_XiXue_BianF"; }

    Ref<GameObject> obj;
    Ref<GameObject> tare;
    float speed = 4;
    float maxRange = 0.5f;
    bool 飞去 = true;
    int index = 0;
    int realDemage = 0;

    void Setup(Skill_RH_XiXue_BianF& manage, Ref<GameObject> holder, Ref<GameObject> target);
    void Move();

protected:
    void onStart() override;
    void onFrame() override;

private:
    void face();
    int damage_ = 0;
    int stealPer_ = 0;
    DemageType type_ = DemageType::物理;
};

} // namespace zorvak
