#pragma once

// The fused card "融合_传送热血" ("闪烁热舞"): three blinks through the weakest enemy (at the cast, 1 s and 2.5 s
// later), a heal past the maximum, a fading stealth and a 5 s red attack-speed boost. Recast while the boost runs,
// it restarts the boost instead of stacking it.

#include "game/skills/support/boost.h"
#include "game/skills/teleport/blink.h"
#include "game/units/skill/skill_base.h"

namespace zorvak {

class Skill_RH_ChuanS_ReX : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_RH_ChuanS_ReX"; }

    Skill_RH_ChuanS_ReX();
    ~Skill_RH_ChuanS_ReX() override;

    BlinkEffects effects{.departure = "Prefabs/SkillObj/传送走", .arrival = "Prefabs/SkillObj/传送来"};
    float 攻速加成 = 1.3f;
    float 精灵变大 = 1.3f;
    float 持续时间 = 5;
    Ref<GameObject> curTareObj;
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

    bool isSkillActive() const { return boost_.active(); }

protected:
    void onFrame() override;
    void onDestroy() override;

private:
    AttackBoost boost_;
};

} // namespace zorvak
