#pragma once

// The shield card "护盾": its holder starts each fight with a shield, and on every cooldown it shields the weakest
// ally in reach that still has more hit points than the shield holds, with a shell skin for a few seconds.

#include "game/units/skill/skill_base.h"

namespace zorvak {

class Skill_HuDun : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_HuDun"; }

    Skill_HuDun();

    int 护盾量 = 180;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    /// False, with the cooldown unspent, when no ally is in reach.
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    void PassiveInit() override;

    void InitSkillLV();
    void InitHeroArrt();
};

} // namespace zorvak
