#pragma once

// The counter card "反击": never cast. Each time its holder is hit by a melee attacker (or by something that is no
// unit), it may strike back at the enemies standing close, up to a number of them, flashing a blade skin.

#include "game/units/skill/skill_base.h"

namespace zorvak {

class Skill_FanJi : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_FanJi"; }

    Skill_FanJi();

    std::string 子弹;
    std::string 子弹命中效果;
    int 伤害 = 120;
    int 几率 = 20;
    int 反击上限人数 = 2;

    /// The values the template sets when it is made: the blade skin of the counter.
    void useCounterSkin();

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    void FanJi(const Ref<GameObject>& hit, const Ref<GameObject>& attacker) override;

    void InitSkillLV();
};

} // namespace zorvak
