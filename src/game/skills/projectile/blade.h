#pragma once

// The night blade card (暗夜之刃): a short sword thrown at a random enemy anywhere on the field. It flies straight
// and strikes the first enemy it touches; the farther the aim point was from the thrower, the harder it hits and
// the longer it stuns. Its super form sometimes throws two more, fanned out to either side.

#include "game/skills/projectile/line_shot.h"
#include "game/skills/projectile/throwing_skill.h"

#include <string>

namespace zorvak {

class Skill_AnYeZhiRen : public ThrowingSkill {
public:
    Skill_AnYeZhiRen();
    std::string_view typeName() const override { return "Skill_AnYeZhiRen"; }

    // --- Template values of its own
    float 子弹碰撞范围 = 0.75f;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    std::string InfoLV0() override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;

private:
    void throwBlade(const Ref<GameObject>& caster, glm::vec3 aim);
};

/// One blade in flight on a fixed line.
class SO_AnYeZhiRen : public LineShot {
public:
    static constexpr float kSpeed = 4;

    SO_AnYeZhiRen() : LineShot(kSpeed) {}
    std::string_view typeName() const override { return "SO_AnYeZhiRen"; }
    void Setup(Skill_AnYeZhiRen& manage, Ref<GameObject> caster, glm::vec3 aim);

protected:
    void onFrame() override;
};

} // namespace zorvak
