#pragma once

// The poison card (毒爆喷射): a ball of poison thrown at the healthiest enemy near the holder. It deals nothing
// itself; every enemy it passes is poisoned with four delayed hits of magic damage, six in the super form.

#include "game/skills/common/hit_list.h"
#include "game/skills/common/skill_object.h"
#include "game/units/skill/skill_base.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvak {

struct BuffBase;

class Skill_DuBaoPenShe : public SkillBase {
public:
    Skill_DuBaoPenShe();
    std::string_view typeName() const override { return "Skill_DuBaoPenShe"; }

    // --- Template values
    std::string 子弹命中效果;
    std::string 子弹;
    int 伤害量 = 0;
    float 子弹命中判断距离 = 0;
    float 子弹存活距离 = 6;
    float 子弹速度 = 9;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;

    /// The delayed poison hits each enemy passed gets a copy of.
    const std::vector<std::shared_ptr<BuffBase>>& 子弹附带debuff() const { return debuffs_; }

protected:
    void onCreate() override;

private:
    std::vector<std::shared_ptr<BuffBase>> debuffs_;
};

class SO_DuBaoPenShe : public SkillObject {
public:
    std::string_view typeName() const override { return "SO_DuBaoPenShe"; }

protected:
    void onStart() override;
    void onFrame() override;

private:
    glm::vec3 direction{0, 0, 0};
    glm::vec3 start_position{0, 0, 0};
    float timer = 0;
    HitList bindHeroList;
};

} // namespace zorvak
