#pragma once

// The two mine cards. The buried mine is laid one unit in front of its holder; the thrown mines, two or three of
// them 0.3 s apart, fly in arcs to random points within 2 of the target and arm where they land. Neither is cast
// while an enemy stands within 3 of the holder: the cooldown is spent all the same.

#include "game/skills/trap/armed_mine.h"
#include "game/skills/trap/bezier_flight.h"
#include "game/units/skill/skill_base.h"

#include <string>

namespace zorvak {

/// What the two mine skills share: the mine and blast templates, the blast's numbers and the no-enemy-near rule.
class MineSkill : public SkillBase {
public:
    static constexpr float kTooClose = 3;

    std::string 子弹;
    std::string 子弹命中效果;
    int 伤害;
    float 炸飞速度;

    MineCharge charge() const;

protected:
    MineSkill(int damage, float knockSpeed);
    bool enemyTooClose(const GameObject& caster) const;
};

class Skill_DiLei : public MineSkill {
public:
    Skill_DiLei();
    std::string_view typeName() const override { return "Skill_DiLei"; }

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
};

class Skill_ShouPaoDiLei : public MineSkill {
public:
    static constexpr float kThrowGap = 0.3f;
    static constexpr float kScatter = 2;

    Skill_ShouPaoDiLei();
    std::string_view typeName() const override { return "Skill_ShouPaoDiLei"; }

    Ref<GameObject> tareObj;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    Routine DelayAttack();
    void Fire();
};

/// A thrown mine in the air; it arms itself where it lands.
class BezierProjectile : public Behaviour {
public:
    std::string_view typeName() const override { return "BezierProjectile"; }

    BezierFlight flight;

    void Launch(const MineCharge& charge, Ref<GameObject> start, glm::vec3 targetPoint, float angle, float heightMult,
                float projectileSpeed);
    void OnHitTarget();

protected:
    void onFrame() override;

private:
    MineCharge charge_;
};

} // namespace zorvak
