#pragma once

// The fireball card (火焰冲击): when the target is in range, a ball of fire leaves the holder towards the point where
// the target stood and burns every enemy it passes once, until its second of flight is over. It is the plain active
// skill that the others follow, the card every failed card look-up yields, and an innate skill at level 0.

#include "game/skills/common/hit_list.h"
#include "game/skills/common/skill_object.h"
#include "game/units/skill/skill_base.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvak {

struct BuffBase;

class Skill_HuoYanChongJi : public SkillBase {
public:
    Skill_HuoYanChongJi();
    std::string_view typeName() const override { return "Skill_HuoYanChongJi"; }

    // --- Template values
    std::string 子弹;
    float 子弹速度 = 6;
    /// Shown on each enemy hit; may be empty.
    std::string 命中特效;
    int 子弹持续时间 = 1;
    int 伤害量 = 180;
    float 命中距离判断 = 0.5f;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;

    /// Debuffs cloned onto each enemy hit; none by default.
    const std::vector<std::shared_ptr<BuffBase>>& 子弹附带debuff() const { return debuffs_; }

private:
    std::vector<std::shared_ptr<BuffBase>> debuffs_;
};

/// One fireball in flight: a fixed heading from where it started towards its target, a one-second life.
class SO_HuoYanChongJi : public SkillObject {
public:
    std::string_view typeName() const override { return "SO_HuoYanChongJi"; }

protected:
    void onStart() override;
    void onFrame() override;

private:
    void strike(GameObject& victim, HeroBase& unit, const Skill_HuoYanChongJi& skill);

    glm::vec3 direction{0, 0, 0};
    glm::vec3 tare_position{0, 0, 0};
    float timer = 0;
    HitList bindHeroList;
};

} // namespace zorvak
