#pragma once

// The sniper card (狙击箭, shown as 凝光箭): the holder stands and gathers a faint arrow of light for a second, then
// lets it go at a random enemy. The arrow homes on that enemy, stuns it and shoves it onwards; a kill gives back part
// of the cooldown. A stun, root or push on the holder breaks the charge and the arrow fades.

#include "game/skills/common/skill_object.h"
#include "game/skills/projectile/throwing_skill.h"

#include <string>

namespace zorvak {

class Skill_JuJiJian : public ThrowingSkill {
public:
    Skill_JuJiJian();
    std::string_view typeName() const override { return "Skill_JuJiJian"; }

    // --- Template values of its own
    float 光箭凝结时间 = 1;
    float backCDPer = 25;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;

    bool charging() const { return isSkillSpellChannel; }
    /// The arrow hit: a kill gives back part of the cooldown.
    void onArrowHit(bool killed);

protected:
    void onFrame() override;
    void onDestroy() override;

private:
    void breakCharge();
    void release();
    void brighten();

    Ref<GameObject> 子弹obj;
    Ref<GameObject> diren;
    bool isSkillSpellChannel = false;
    float startTime = 0;
    /// The arrow's own rotation as its template made it; each turn towards the enemy starts from it.
    float artRotation_ = 0;
};

/// The released arrow: it turns towards its enemy every frame.
class SO_JuJiJian : public SkillObject {
public:
    std::string_view typeName() const override { return "SO_JuJiJian"; }
    void Setup(Skill_JuJiJian& manage, Ref<GameObject> caster, Ref<GameObject> enemy);

protected:
    void onFrame() override;

private:
    void strike(HeroBase& enemy, glm::vec3 aim, const Skill_JuJiJian& skill);

    glm::vec3 start_position{0, 0, 0};
    float speed = 10;
    float maxRange = 0.5f;
};

} // namespace zorvak
