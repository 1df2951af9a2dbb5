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

/// What a skewering throw carries from the skill that threw it.
struct SkewerCharge {
    float range = 0;
    int damage = 0;
    DemageType type = DemageType::魔法;
    /// Added to the target's place to give the aim point.
    glm::vec3 aimOffset{0, 0, 0};
};

/// A throw on a fixed line that skewers every enemy it passes once: stunned, carried along for a second and held in
/// place until the throw has flown its range (or, with no line to fly, for as long as that would take), then all
/// let go, however it ends. The javelin and the spear of 融合_飞刀陷阱 are both one.
class SkewerShot : public SkillObject {
public:
    static constexpr float kSpeed = 5;

protected:
    void throwWith(SkillBase& skill, Ref<GameObject> caster, Ref<GameObject> target, SkewerCharge charge);
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;
    /// Where the first enemy was struck, for a throw that leaves something there.
    virtual void firstStruck(glm::vec3 /*at*/) {}

private:
    void skewer(HeroBase& unit);
    void finish();

    SkewerCharge charge_;
    glm::vec3 start_position{0, 0, 0};
    glm::vec3 vector3{0, 0, 0};
    float speed = kSpeed;
    float maxRange = 0.5f;
    float timer = 0;
    HitList bindHeroList;
    UnitHold held;
    bool struckOne_ = false;
};

class SO_ChuanChuanXiang : public SkewerShot {
public:
    std::string_view typeName() const override { return "SO_ChuanChuanXiang"; }
    void Setup(Skill_ChuanChuanXiang& manage, Ref<GameObject> caster, Ref<GameObject> target);
};

} // namespace zorvak
