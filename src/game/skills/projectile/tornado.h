#pragma once

// The wind card (吹风): a small tornado sent at a random enemy. Every enemy it touches is lifted into the air, spun
// and dropped three and a half seconds later, taking magic damage as it lands; from the second level the landing
// also stuns it and the enemies around it. Buildings in its way take the blow at once and stay on the ground.

#include "game/skills/common/hit_list.h"
#include "game/skills/common/skill_object.h"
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

class SO_ChuiFeng : public SkillObject {
public:
    std::string_view typeName() const override { return "SO_ChuiFeng"; }
    void Setup(Skill_ChuiFeng& manage, Ref<GameObject> caster, glm::vec3 aim);

    static constexpr float kSpeed = 5;

protected:
    void onStart() override;
    void onFrame() override;

private:
    void lift(GameObject& victim, HeroBase& unit, Skill_ChuiFeng& skill);

    glm::vec3 tarePos{0, 0, 0};
    glm::vec3 start_position{0, 0, 0};
    glm::vec3 vector3{0, 0, 0};
    float speed = kSpeed;
    float maxRange = 0.5f;
    float timer = 0;
    HitList bindHeroList;
};

} // namespace zorvak
