#pragma once

// The card "召唤豪猪": a porcupine that grows with the card's level, the strongest carrying a level-2 charge. The
// first one comes a moment into the fight.

#include "game/skills/summon/summon_base.h"

namespace zorvak {

class Skill_ZhaoHuanHaoZhu : public SummonSkill {
public:
    std::string_view typeName() const override { return "Skill_ZhaoHuanHaoZhu"; }

    Skill_ZhaoHuanHaoZhu();

    /// The charge of the level-3 porcupine.
    std::string 冲撞技能 = "Prefabs/Skill/Skill_野蛮冲撞";

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

    void InitSkillLV();
};

} // namespace zorvak
