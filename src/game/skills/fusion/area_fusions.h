#pragma once

// The fused cards that strike areas round enemies:
//   "融合_雷云" (`Skill_RH_LeiYun`): a thundercloud that crawls after an enemy and strikes whoever is under it;
//   "融合_燃烧火焰击" (`Skill_RH_HuoQ_RanSLJ`): a fire ring under the target that bursts and stuns after 1 s and
//     leaves three flames burning round it;
//   "融合_雷击治疗" (`Skill_RH_LeiJi_ZhiLiao`): a bolt on one enemy that heals the wounded allies near it.

#include "engine/scene/behaviour.h"
#include "game/units/buff/buff_base.h"
#include "game/units/skill/skill_base.h"

#include <memory>
#include <vector>

namespace zorvak {

class Skill_RH_LeiYun : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_RH_LeiYun"; }

    Skill_RH_LeiYun();

    std::string 雷云 = "Prefabs/SkillObj/融合_雷云";
    std::string 子弹 = "Prefabs/SkillObj/融合_雷击";
    std::string 出手动画 = "Prefabs/SkillObj/融合_出手";
    int 伤害量 = 180;
    float 雷云持续时间 = 7.2f;
    float 雷击间隔时间 = 0.5f;
    float 雷云移动速度 = 0.5f;
    Ref<GameObject> 雷云Obj;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
};

/// The cloud: tagged with its holder's side, but no unit. A target that falls or is gone gives way to a random
/// living enemy.
class SORH_LeiYun : public Behaviour {
public:
    std::string_view typeName() const override { return "SORH_LeiYun"; }

    Ref<GameObject> obj;
    Ref<GameObject> tare;
    float maxRange = 0.5f;
    float cur雷云持续时间 = 0;
    float cur雷击间隔时间 = 0;

    void Setup(Skill_RH_LeiYun& manage, Ref<GameObject> holder, Ref<GameObject> target);
    void Move(HeroBase& holder);

protected:
    void onStart() override;
    void onFrame() override;

private:
    void strike(HeroBase& holder);
    int damage_ = 0;
    float lifetime_ = 0;
    float interval_ = 0;
    float speed_ = 0;
    DemageType type_ = DemageType::魔法;
    std::string bolt_;
};

class Skill_RH_HuoQ_RanSLJ : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_RH_HuoQ_RanSLJ"; }

    Skill_RH_HuoQ_RanSLJ();

    std::string 燃烧子弹 = "Prefabs/SkillObj/融合_火焰";
    std::string 火圈子弹 = "Prefabs/SkillObj/融合_火圈";
    std::string 火圈命中特效;
    float 火圈持续时间 = 1.5f;
    float 燃烧持续时间 = 6;
    int 伤害量 = 200;
    int 火焰燃烧伤害量 = 120;
    float 命中距离判断 = 1.5f;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

    void InitSkillLV();
    const std::vector<std::shared_ptr<BuffBase>>& ringDebuffs() const { return 火圈子弹附带debuff_; }

private:
    std::vector<std::shared_ptr<BuffBase>> 火圈子弹附带debuff_;
};

class SORH_HuoQ_RanSLJ : public Behaviour {
public:
    std::string_view typeName() const override { return "SORH_HuoQ_RanSLJ"; }

    Ref<GameObject> obj;
    Ref<GameObject> tareObj;
    float timer = 0;
    float skillFireTimer = 0;
    bool isDamage = false;
    std::vector<Ref<GameObject>> 火焰子弹List;

    void Setup(Skill_RH_HuoQ_RanSLJ& skill, Ref<GameObject> holder, Ref<GameObject> target);
    void End();

protected:
    void onFrame() override;
    void onDestroy() override;

private:
    void burn(HeroBase& holder);
    void burst(HeroBase& holder);
    float lifetime_ = 0;
    int damage_ = 0;
    int flameDamage_ = 0;
    float reach_ = 0;
    DemageType type_ = DemageType::魔法;
    std::string flame_;
    std::string hitEffect_;
    std::vector<std::shared_ptr<BuffBase>> debuffs_;
};

class Skill_RH_LeiJi_ZhiLiao : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_RH_LeiJi_ZhiLiao"; }

    Skill_RH_LeiJi_ZhiLiao();

    std::string 子弹 = "Prefabs/SkillObj/融合_雷击";
    std::string 出手动画 = "Prefabs/SkillObj/融合_出手";
    int 伤害量 = 360;
    int 治疗量 = 240;
    Ref<GameObject> tareObj;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
};

} // namespace zorvak
