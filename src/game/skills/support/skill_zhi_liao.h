#pragma once

// The heal card "治疗": heals the most wounded ally in reach once it misses enough hit points to be worth it; at
// level 3 the search takes in fallen allies, and a fallen one is raised with the heal. Each heal sends up a few
// floating heal signs.

#include "game/units/skill/skill_base.h"

namespace zorvak {

class Skill_ZhiLiao : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_ZhiLiao"; }

    Skill_ZhiLiao();

    /// The floating heal sign; the code gives each copy its `SO_ZhiLiao`.
    std::string 子弹 = "Prefabs/SkillObj/治疗特效";
    std::string 复活特效 = "Prefabs/SkillObj/skel_复活特效";
    int 治疗量 = 180;
    int 特效的数量 = 3;
    int 额外护盾 = 0;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    /// False, with the cooldown unspent, when no ally is in reach or none misses enough.
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

    void InitSkillLV();

private:
    GameObject* findPatient() const;
    void sendSigns(GameObject& patient);
};

} // namespace zorvak
