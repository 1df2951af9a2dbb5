#pragma once

// The fused card "融合_野蛮_热烈" ("暴烈冲撞"): a lasting +50 attack, and on every cooldown a charge at the
// farthest enemy that knocks aside and stuns everyone in the way and strikes the target hard. With the player's
// super charge (and a card above level 1) the holder charges in gold, immune to control.

#include "engine/scene/behaviour.h"
#include "game/units/skill/skill_base.h"

#include <glm/vec3.hpp>

#include <vector>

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

/// The charge of `Skill_RH_YeMCZ_ReL`: it runs its holder at the target, striking what it passes. However it ends
/// (target reached, holder or target fallen or gone, channel broken elsewhere, a clean-up between waves) it gives the
/// holder back its channel, its control and its colour exactly once, and takes its dust away.
class SO_RH_YeMCZ_ReL : public Behaviour {
public:
    std::string_view typeName() const override { return "SO_RH_YeMCZ_ReL"; }

    Ref<GameObject> obj;
    Ref<GameObject> tareObj;
    Ref<HeroBase> hb;
    Ref<HeroBase> tare_hb;
    Ref<Skill_RH_YeMCZ_ReL> manage;
    float maxRange = 1.5f;
    std::vector<Ref<GameObject>> bindHeroList;
    int updateIndex = 0;
    glm::vec3 direction{0, 0, 0};
    float timer = 0;
    float curMoveSpeed = 0;
    std::vector<Ref<GameObject>> smokeObjects;

    void Setup(Skill_RH_YeMCZ_ReL& skill, Ref<GameObject> holder, Ref<GameObject> target);
    void End();

protected:
    void onFrame() override;
    void onDestroy() override;

private:
    void aim(HeroBase& holder, const HeroBase& target);
    void puff(HeroBase& holder);
    void strikeOnTheWay(HeroBase& holder);
    void release();
    // The skill's values, kept so that the charge outlives a skill cleared with it.
    float alongFactor_ = 0;
    float impactFactor_ = 0;
    DemageType type_ = DemageType::物理;
    std::string hitEffect_;
    std::string dust_;
    bool released_ = false;
    bool immunised_ = false;
};

} // namespace zorvak
