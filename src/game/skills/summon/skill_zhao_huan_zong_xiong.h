#pragma once

// The card "召唤小熊" (shown as "召唤棕熊"): a bear warrior that grows with its caster's level and carries a
// shockwave of the card's level. A side keeps one bear: a new one replaces the bear of any caster on the side.

#include "game/skills/summon/summon_base.h"

namespace zorvak {

class Skill_ZhaoHuanZongXiong : public SummonSkill {
public:
    std::string_view typeName() const override { return "Skill_ZhaoHuanZongXiong"; }

    Skill_ZhaoHuanZongXiong();

    /// The bear's own skill, given at the card's level.
    std::string 震退技能 = "Prefabs/Skill/Skill_震退";

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

    void InitSkillLV();

private:
    void dismissBears(const std::string& name);
    void chat(HeroBase& bear);
};

} // namespace zorvak
