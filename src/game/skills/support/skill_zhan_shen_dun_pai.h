#pragma once

// The war-god shields, "战神盾牌": three shields thrown in a fan toward the target; each sweeps the enemies it
// touches along with it, holds them still and hurts them when it stops. No card carries it and nothing attaches it.

#include "engine/scene/behaviour.h"
#include "game/units/skill/skill_base.h"

#include <glm/vec3.hpp>

#include <vector>

namespace zorvak {

class Skill_ZhanShenDunPai : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_ZhanShenDunPai"; }

    Skill_ZhanShenDunPai();

    /// The shield; the code gives each copy its `SO_ZhanShenDunPai`.
    std::string 子弹 = "Prefabs/SkillObj/战神盾牌";
    float 子弹移动速度 = 5;
    std::string skillInfo = "发射3个盾牌,将敌人推开";
    int 伤害 = 50;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

    void InitSkillLV();
};

/// One shield: it flies 3 units, carrying and holding what it touches, then hurts and frees all it held; a shield
/// cleared early frees them too.
class SO_ZhanShenDunPai : public Behaviour {
public:
    std::string_view typeName() const override { return "SO_ZhanShenDunPai"; }

    Ref<GameObject> obj;
    glm::vec3 tarePos{0, 0, 0};
    glm::vec3 start_position{0, 0, 0};
    glm::vec3 direction{0, 0, 0};
    float maxRange = 0.5f;
    std::vector<Ref<HeroBase>> bindHeroList;

    void Setup(Skill_ZhanShenDunPai& manage, Ref<GameObject> caster, glm::vec3 aim);

protected:
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

private:
    void release(bool hurt);
    float speed_ = 0;
    int damage_ = 0;
    DemageType type_ = DemageType::物理;
    bool released_ = false;
};

} // namespace zorvak
