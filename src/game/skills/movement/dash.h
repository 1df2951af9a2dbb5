#pragma once

// The dash "巨力冲刺": it runs its holder a fixed five units towards its target, holding each unit it meets in
// place until the dash is over, and lets go of every unit it held exactly once, however it ends.

#include "game/skills/common/unit_hold.h"
#include "game/skills/movement/dust_trail.h"
#include "game/units/skill/skill_base.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace zorvak {

class Skill_JuLiChongCi : public SkillBase {
public:
    static constexpr float kDashLength = 5;

    Skill_JuLiChongCi();
    std::string_view typeName() const override { return "Skill_JuLiChongCi"; }

    int 伤害量 = 0;
    std::string nullObj;
    std::string 跑步特效;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
};

class SO_JuLiChongCi : public Behaviour {
public:
    static constexpr float maxRange = 1.5f;

    std::string_view typeName() const override { return "SO_JuLiChongCi"; }
    void Setup(Skill_JuLiChongCi& skill, Ref<GameObject> caster, const Ref<GameObject>& target, glm::vec3 finalPos);
    void End();

protected:
    void onFrame() override;
    void onDestroy() override { End(); }

private:
    void strike(HeroBase& holder);

    Ref<GameObject> obj;
    Ref<HeroBase> hb;
    MapTeamManager* teamManager = nullptr;
    glm::vec3 direction{0, 0, 0};
    glm::vec3 finalPos{0, 0, 0};
    std::vector<Ref<GameObject>> bindHeroList;
    float curMoveSpeed = 5;
    DustTrail dust;
    UnitHold holder;
    UnitHold struck;
    std::string puff;
    int damage = 0;
    DemageType damageType = DemageType::物理;
    bool ended = false;
};

} // namespace zorvak
