#pragma once

// The javelin card (串串香, shown as 掷矛): a javelin thrown at the holder's target. Every enemy it touches is hurt,
// stunned, carried along for a second and held still until the javelin has flown its range.

#include "game/skills/common/hit_list.h"
#include "game/skills/common/skill_object.h"
#include "game/skills/common/unit_hold.h"
#include "game/units/hero/hero_base_state.h"
#include "game/units/skill/skill_base.h"

#include <string>

namespace zorvak {

class Skill_ChuanChuanXiang : public SkillBase {
public:
    Skill_ChuanChuanXiang();
    std::string_view typeName() const override { return "Skill_ChuanChuanXiang"; }

    // --- Template values
    std::string 子弹命中效果;
    std::string 子弹;
    float 子弹存活距离 = 0;
    float 施法距离 = 0;
    int 伤害量 = 0;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
};

class SO_ChuanChuanXiang : public SkillObject {
public:
    std::string_view typeName() const override { return "SO_ChuanChuanXiang"; }
    void Setup(Skill_ChuanChuanXiang& manage, Ref<GameObject> caster, Ref<GameObject> target);

    static constexpr float kSpeed = 5;

protected:
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

private:
    void skewer(HeroBase& unit, const Skill_ChuanChuanXiang& skill);
    void finish();

    glm::vec3 start_position{0, 0, 0};
    glm::vec3 vector3{0, 0, 0};
    float speed = kSpeed;
    float maxRange = 0.5f;
    float timer = 0;
    HitList bindHeroList;
    UnitHold held;
};

} // namespace zorvak
