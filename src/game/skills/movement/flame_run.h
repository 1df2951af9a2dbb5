#pragma once

// The flame run: the holder runs from enemy to enemy, each one once, dropping a flame at its feet every half
// second; every hittable enemy near any flame burns twice a second until the run's time is up, when all the flames
// go out. While it has someone to run to, the holder does nothing else; when nobody is left it is let go at once
// (and only then), while the flames burn on, and taken up again should an enemy come back in time.

#include "game/skills/common/unit_hold.h"
#include "game/units/skill/skill_base.h"

#include <string>
#include <vector>

namespace zorvak {

class Skill_RanShaoLuJing : public SkillBase {
public:
    static constexpr float kFlameEvery = 0.5f;
    static constexpr float kBurnReach = 1.5f;
    static constexpr float kArrival = 1;
    static constexpr float kRunFactor = 1.2f;

    Skill_RanShaoLuJing();
    std::string_view typeName() const override { return "Skill_RanShaoLuJing"; }

    std::string 子弹;
    std::string 子弹命中效果;
    float 持续时间 = 6;
    int 伤害量 = 35;
    std::vector<Ref<GameObject>> okList;
    std::vector<Ref<GameObject>> 子弹List;
    Ref<GameObject> nearDiren;
    bool isStart = false;
    float skillFireTimer = 0;
    float skillSumTimer = 0;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    void SkillEnd() override;
    void SkillStart();
    void FindNear();
    bool running() const { return !hold_.empty(); }

protected:
    void onFrame() override;
    void onDestroy() override;

private:
    void dropFlameAndBurn(HeroBase* holder);
    void run(HeroBase& holder);

    UnitHold hold_;
};

} // namespace zorvak
