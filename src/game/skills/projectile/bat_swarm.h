#pragma once

// The bat swarm card (蝙蝠狂潮): one bat for every enemy within six units of the holder. Each bat chases its own
// enemy, however it runs, and bites it once with magic damage. A bat whose enemy is gone vanishes.

#include "game/skills/common/skill_object.h"
#include "game/units/skill/skill_base.h"

#include <string>

namespace zorvak {

class SpriteRenderer;

class Skill_BianFuQun : public SkillBase {
public:
    Skill_BianFuQun();
    std::string_view typeName() const override { return "Skill_BianFuQun"; }

    // --- Template values
    std::string 子弹命中效果;
    std::string 子弹;
    float 子弹存活距离 = 0;
    float 施法距离 = 0;
    float 晕眩时间 = 0;
    int 伤害量 = 0;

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

protected:
    void onStart() override;
    void onFrame() override;

private:
    void faceEnemy(glm::vec3 aim);

    float speed = 4;
    float maxRange = 0.5f;
};

} // namespace zorvak
