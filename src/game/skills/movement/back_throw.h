#pragma once

// The back throw: the holder grabs an enemy within 2, stuns it and throws it in a high arc over its shoulder, to
// land 0.7 times their distance behind the thrower. Thrower and thrown are both held until the landing. A throw
// makes the holder's dash ready at once. A building is stunned but not thrown; a unit thrown again in mid-flight
// ends the first throw, so that its thrower is let go; a thrown unit that is removed in the air ends its throw.

#include "game/skills/common/unit_hold.h"
#include "game/skills/trap/bezier_flight.h"
#include "game/units/buff/buff_base.h"
#include "game/units/skill/skill_base.h"

#include <memory>
#include <vector>

namespace zorvak {

class Skill_BeiShuai : public SkillBase {
public:
    static constexpr float kThrowBeyond = 1.7f;

    Skill_BeiShuai();
    std::string_view typeName() const override { return "Skill_BeiShuai"; }

    std::vector<std::shared_ptr<BuffBase>> 子弹附带debuff;
    Ref<GameObject> tareObj;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    std::string InfoLV1() override;
    std::string InfoLV2() override { return ""; }
    std::string InfoLV3() override { return ""; }
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    void SkillEnd() override;
    void Fire();

protected:
    void onDestroy() override { SkillEnd(); }

private:
    UnitHold hold_;
};

/// The flight of a thrown unit, on the thrown unit's own object.
class BezierProjectile2 : public Behaviour {
public:
    std::string_view typeName() const override { return "BezierProjectile2"; }

    BezierFlight flight;
    Ref<Skill_BeiShuai> skillManage;

    void Launch(Skill_BeiShuai& skill, Ref<GameObject> start, glm::vec3 targetPoint, float angle, float heightMult,
                float projectileSpeed);
    void OnHitTarget();

protected:
    void onFrame() override;
    void onDestroy() override;
};

} // namespace zorvak
