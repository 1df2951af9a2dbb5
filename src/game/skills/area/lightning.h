#pragma once

// Lightning from the sky, with no flight and no delay: the strike hits the caster's target at once, the storm every
// hittable enemy within its range. Both show a flash above the caster and a bolt on each struck unit; both reach
// farther at higher card levels. They share their fields and differ in their level rows and in whom they strike.

#include "engine/routine/routine.h"
#include "game/units/skill/skill_base.h"

#include <span>
#include <string>

namespace zorvak {

/// One level's row; the rows run from the innate level 0 up.
struct LightningLevel {
    int damage;
    float rang;
    float cdMax;
    float cdStart;
};

class LightningSkill : public SkillBase {
public:
    std::string 子弹;
    std::string 出手动画;
    Ref<GameObject> tareObj;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    int damage() const { return 伤害量; }
    /// A strike on the last target a fifth of a second late; kept for templates that start it, no cast does.
    Routine DelayAttack();

protected:
    explicit LightningSkill(std::span<const LightningLevel> levels);

    int 伤害量 = 120;

private:
    std::span<const LightningLevel> levels_;
};

class Skill_LeiJi : public LightningSkill {
public:
    Skill_LeiJi();
    std::string_view typeName() const override { return "Skill_LeiJi"; }
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
};

class Skill_LeiJiFengBao : public LightningSkill {
public:
    Skill_LeiJiFengBao();
    std::string_view typeName() const override { return "Skill_LeiJiFengBao"; }
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
};

} // namespace zorvak
