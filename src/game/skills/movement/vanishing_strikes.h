#pragma once

// Two strikes in which the holder leaves the field and comes back. As a boulder, it waits a second where it stood,
// then rolls through its target and 1.5 units beyond, striking each hittable enemy within 2 of its path once, and
// the holder stands up where the boulder stops. As a shadow, it vanishes for one second while every hittable
// enemy in a circle around where its target stood takes its basic damage plus a bonus, once each, and it comes
// back where it was. While away the holder cannot be found, hit or targeted. However the strike ends, the holder
// is shown again. No card carries either.

#include "engine/routine/routine.h"
#include "game/units/skill/skill_base.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace zorvak {

/// Takes a unit off the field and puts it back, once.
class Vanish {
public:
    void hide(HeroBase& unit, const MapTeamManager& registry);
    /// Shows the unit again, at `at` when given.
    void show(const glm::vec3* at = nullptr);
    bool hidden() const { return hidden_; }

private:
    Ref<HeroBase> unit_;
    bool hidden_ = false;
};

/// The boulder's roll, which the shadow strike carries too: aimed once at a point beyond the target, it moves the
/// rolling object at its speed, strikes each unit it meets once and spins, until it has rolled as long as the way
/// to that point takes.
class BoulderRoll {
public:
    static constexpr float kBeyond = 1.5f;
    static constexpr float kHitRange = 2;

    /// Who rolls, how fast and what a unit it meets takes.
    struct Blow {
        MapTeamManager* registry = nullptr;
        Ref<GameObject> caster;
        float speed = 3;
        int damage = 0;
        DemageType type = DemageType::物理;
    };

    void aim(GameObject& rolling, glm::vec3 target, float speed);
    /// One frame of the roll; true once it is over.
    bool step(GameObject& rolling, const Blow& blow, std::vector<Ref<GameObject>>& struck);

private:
    glm::vec3 direction_{0, 0, 0};
    float rollSeconds_ = 0;
    float rolledSeconds_ = 0;
};

struct StrikeLevel {
    int damage;
    float reach;
    float cdMax;
    float cdStart;
};

class Skill_GunShi : public SkillBase {
public:
    Skill_GunShi();
    std::string_view typeName() const override { return "Skill_GunShi"; }

    std::string 子弹;
    std::string 子弹命中效果;
    float 子弹速度 = 3;
    int 伤害 = 80;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
};

class SO_GunShi : public Behaviour {
public:
    static constexpr float kWait = 1;

    std::string_view typeName() const override { return "SO_GunShi"; }
    void Setup(Skill_GunShi& skill, Ref<GameObject> caster, Ref<GameObject> target);
    void Fire();
    void DestroyMe();

    std::vector<Ref<GameObject>> hitHeroList;

protected:
    void onFrame() override;
    void onDestroy() override;

private:
    Ref<GameObject> obj;
    Ref<GameObject> tareObj;
    glm::vec3 lastTargetPosition{0, 0, 0};
    MapTeamManager* teamManager = nullptr;
    Vanish vanish;
    BoulderRoll::Blow blow;
    BoulderRoll roll;
    bool isFire = false;
    float elapsedTime = 0;
};

class Skill_WuYingYiJi : public SkillBase {
public:
    Skill_WuYingYiJi();
    std::string_view typeName() const override { return "Skill_WuYingYiJi"; }

    std::string 子弹命中效果;
    std::string 消失效果;
    /// Only the strike's unused rolling step reads it.
    float 子弹速度 = 3;
    int 伤害 = 80;
    float 伤害范围 = 3;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
};

class SO_WuYingYiJi : public Behaviour {
public:
    static constexpr float kAway = 1;

    std::string_view typeName() const override { return "SO_WuYingYiJi"; }
    void Setup(Skill_WuYingYiJi& skill, Ref<GameObject> caster, const Ref<GameObject>& target);
    /// Waits out the second away, then shows the holder where it stood and ends the strike.
    Routine DeleteAndActivateAfterDelay();
    /// The boulder's rolling step, kept on the strike, which never rolls: nothing calls it.
    void Fire();
    void DestroyMe();

protected:
    void onStart() override;
    void onFrame() override;
    void onDestroy() override { vanish.show(); }

private:
    Ref<GameObject> obj;
    Ref<GameObject> tareObj;
    MapTeamManager* teamManager = nullptr;
    glm::vec3 攻击中心点{0, 0, 0};
    glm::vec3 offset{0, 0.4f, 0};
    std::vector<Ref<GameObject>> bindHeroList;
    Vanish vanish;
    std::string hitEffect;
    int bonus = 0;
    float reach = 0;
    float speed = 3;
    DemageType damageType = DemageType::物理;
    bool isFire = false;
    BoulderRoll roll;
};

} // namespace zorvak
