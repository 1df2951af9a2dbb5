#pragma once

// The fused card "融合_野蛮_热烈" ("暴烈冲撞"): a lasting +50 attack, and on every cooldown a charge at the
// farthest enemy that knocks aside and stuns everyone in the way and strikes the target hard. With the player's
// super charge (and a card above level 1) the holder charges in gold, immune to control.

#include "game/skills/movement/charge.h"
#include "game/units/skill/skill_base.h"

#include <string>

namespace zorvak {

class Skill_RH_YeMCZ_ReL : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_RH_YeMCZ_ReL"; }

    Skill_RH_YeMCZ_ReL();

    /// The empty object that carries the charge's driver.
    std::string nullObj = "Prefabs/SkillObj/融合_空物体";
    std::string 击中特效 = "Prefabs/SkillObj/融合_冲撞击中";
    std::string 跑步特效 = "Prefabs/SkillObj/融合_冲撞烟雾";
    float 撞击倍数 = 2;
    float 沿途倍数 = 1.2f;
    bool 野蛮冲撞Super1 = false;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    void PassiveInit() override;

    void InitHeroArrt();

protected:
    void onCreate() override;
};

/// The charge of `Skill_RH_YeMCZ_ReL`: the card's charge, at a steady top speed, shoving the units it passes
/// harder and for longer.
class SO_RH_YeMCZ_ReL : public ChargeDriver {
public:
    std::string_view typeName() const override { return "SO_RH_YeMCZ_ReL"; }
    void Setup(Skill_RH_YeMCZ_ReL& skill, Ref<GameObject> holder, Ref<GameObject> target);
};

} // namespace zorvak
