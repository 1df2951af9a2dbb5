#pragma once

// The hook card (钩子, shown as 勾魂): a hook thrown at the weakest enemy in range to whom the lane is clear. It
// catches the first unit it touches — an enemy is hurt and stunned, an ally only caught — and drags it back to the
// holder. A building it touches takes the blow and stays; the hook breaks on it.

#include "game/skills/common/skill_object.h"
#include "game/skills/common/unit_hold.h"
#include "game/skills/projectile/throwing_skill.h"
#include "game/units/hero/hero_base_state.h"

#include <string>

namespace zorvak {

class Skill_GouZi : public ThrowingSkill {
public:
    Skill_GouZi();
    std::string_view typeName() const override { return "Skill_GouZi"; }

    // --- Template values of its own
    /// Kept for the template; the hook catches within its own radius.
    float maxRange = 0.5f;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;

private:
    GameObject* firstFreeLane(GameObject& caster) const;
};

/// The hook: outward on a fixed line, then back to the holder with its catch.
class SO_GouZi : public SkillObject {
public:
    std::string_view typeName() const override { return "SO_GouZi"; }
    void Setup(Skill_GouZi& manage, Ref<GameObject> caster, glm::vec3 aim);

    static constexpr float kSpeed = 6;

protected:
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

private:
    void outward(const Skill_GouZi& skill, HeroBase& holder);
    void back(HeroBase& holder);
    void catchUnit(HeroBase& unit);
    void finish();

    glm::vec3 tarePos{0, 0, 0};
    glm::vec3 start_position{0, 0, 0};
    glm::vec3 vector3{0, 0, 0};
    float speed = kSpeed;
    float maxRange = 0.5f;
    float phaseTime = 0;
    bool is勾到人 = false;
    Ref<GameObject> 勾中Obj;
    UnitHold held;
};

} // namespace zorvak
