#pragma once

// The wind card (吹风): a small tornado sent at a random enemy. Every enemy it touches is lifted into the air, spun
// and dropped three and a half seconds later, taking magic damage as it lands; from the second level the landing
// also stuns it and the enemies around it. Buildings in its way take the blow at once and stay on the ground.

#include "game/skills/common/hit_list.h"
#include "game/skills/projectile/line_shot.h"
#include "game/skills/projectile/throwing_skill.h"

#include <string>

namespace zorvak {

class Skill_ChuiFeng : public ThrowingSkill {
public:
    Skill_ChuiFeng();
    std::string_view typeName() const override { return "Skill_ChuiFeng"; }

    // Its 子弹命中效果 is the carrier of each lift: a copy is made for every enemy lifted.
    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
};

class SO_ChuiFeng : public LineShot {
public:
    static constexpr float kSpeed = 5;

    SO_ChuiFeng() : LineShot(kSpeed) {}
    std::string_view typeName() const override { return "SO_ChuiFeng"; }
    void Setup(Skill_ChuiFeng& manage, Ref<GameObject> caster, glm::vec3 aim);

protected:
    void onFrame() override;

private:
    void lift(GameObject& victim, HeroBase& unit, Skill_ChuiFeng& skill);

    float maxRange = 0.5f;
    HitList bindHeroList;
};

} // namespace zorvak
