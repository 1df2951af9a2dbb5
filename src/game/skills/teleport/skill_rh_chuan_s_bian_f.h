#pragma once

// The fused card "融合_传送蝙蝠" ("嚎叫狂潮"): the holder jumps into the middle of the enemies, heals itself past its
// maximum, fades into stealth and lets loose a silencing bat at every enemy near where it landed; 3 s later it
// blinks back to where it stood.

#include "game/skills/teleport/blink.h"
#include "game/units/skill/skill_base.h"

#include <glm/vec3.hpp>

namespace zorvak {

class Skill_RH_ChuanS_BianF : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_RH_ChuanS_BianF"; }

    Skill_RH_ChuanS_BianF();

    BlinkEffects effects{.departure = "Prefabs/SkillObj/传送走", .arrival = "Prefabs/SkillObj/传送来"};
    /// One bat; the code gives each copy its `SORH_BianFuQun`.
    std::string 子弹_蝙蝠 = "Prefabs/SkillObj/融合_蝙蝠";
    float 蝙蝠施法距离 = 6;
    int 蝙蝠伤害量 = 240;
    float 禁言时间 = 1.8f;
    glm::vec3 闪烁原点{0, 0, 0};
    int 闪烁点数 = 0;
    float 冷却时间 = 1.5f;
    float 冷却剩余时间 = 0;
    bool 技能冷却中 = false;
    float 隐匿持续时间 = 3;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    /// The card's one set of values: it cannot be raised.
    void InitSkillLV();
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

protected:
    void onFrame() override;

private:
    void releaseBats(HeroBase& holder);
};

} // namespace zorvak
