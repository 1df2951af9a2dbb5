#pragma once

// The ghost-form card "幽魂形态": for a few seconds the caster turns half clear, cannot be searched out and shrugs
// off physical blows, its resistance held at 100; magic still bites.

#include "game/units/skill/skill_base.h"

namespace zorvak {

class Skill_YouHunXingTai : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_YouHunXingTai"; }

    Skill_YouHunXingTai();

    std::string 形态动画 = "Prefabs/SkillObj/幽魂形态";
    std::string 范围动画 = "Prefabs/SkillObj/幽魂范围";
    int 减速Per = 30;
    float 减速Range = 7;
    float 持续时间 = 3;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

    void InitSkillLV();
};

/// The ghost form's texts, which the phoenix card shows too.
std::string ghostFormInfo(int level);

} // namespace zorvak
