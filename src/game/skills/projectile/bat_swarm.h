#pragma once

// The bat swarm card (蝙蝠狂潮): one bat for every enemy within six units of the holder. Each bat chases its own
// enemy, however it runs, and bites it once with magic damage. A bat whose enemy is gone vanishes.

#include "game/skills/common/skill_object.h"
#include "game/skills/projectile/throwing_skill.h"

#include <string>

namespace zorvak {

class SpriteRenderer;

class Skill_BianFuQun : public ThrowingSkill {
public:
    Skill_BianFuQun();
    std::string_view typeName() const override { return "Skill_BianFuQun"; }

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
};

class SO_BianFuQun : public SkillObject {
public:
    std::string_view typeName() const override { return "SO_BianFuQun"; }
    void Setup(Skill_BianFuQun& manage, Ref<GameObject> caster, Ref<GameObject> enemy);

protected:
    void onStart() override;
    void onFrame() override;

private:
    void faceEnemy(glm::vec3 aim);

    float speed = 4;
    float maxRange = 0.5f;
};

} // namespace zorvak
