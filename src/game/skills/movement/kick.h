#pragma once

// The kick "足球踢": it strikes its target and sends it flying for a second into the units behind it, which it
// pushes aside and strikes once each; a building takes the blow but is not moved.

#include "game/skills/common/unit_hold.h"
#include "game/skills/movement/dust_trail.h"
#include "game/units/skill/skill_base.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace zorvak {

class Skill_ZuQiuTi : public SkillBase {
public:
    Skill_ZuQiuTi();
    std::string_view typeName() const override { return "Skill_ZuQiuTi"; }

    std::string nullObj;
    std::string 跑步特效;
    int 伤害量 = 120;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

protected:
    void onCreate() override;
};

class SO_ZuQiuTi : public Behaviour {
public:
    static constexpr float maxRange = 1.5f;
    static constexpr float endTime = 1;

    std::string_view typeName() const override { return "SO_ZuQiuTi"; }
    void Setup(Skill_ZuQiuTi& skill, Ref<GameObject> kicker, Ref<GameObject> target);
    void End();

protected:
    void onFrame() override;
    void onDestroy() override { End(); }

private:
    void strike(GameObject& kicker, HeroBase& flyer);

    Ref<GameObject> obj;
    Ref<GameObject> tareObj;
    Ref<HeroBase> tare_hb;
    MapTeamManager* teamManager = nullptr;
    glm::vec3 direction{0, 0, 0};
    std::vector<Ref<GameObject>> bindHeroList;
    float sumTime = 0;
    float curMoveSpeed = 6;
    DustTrail dust;
    UnitHold hold;
    std::string puff;
    int damage = 0;
    DemageType damageType = DemageType::物理;
    bool ended = false;
};

} // namespace zorvak
