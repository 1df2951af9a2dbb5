#pragma once

// The teleport card "传送": the holder blinks past the weakest enemy in reach. From level 2 it heals itself past
// its maximum and fades into stealth as it goes; at level 3 it also silences the enemies around both the place it
// left and the place it lands.

#include "game/skills/teleport/blink.h"
#include "game/units/skill/skill_base.h"

namespace zorvak {

class Skill_ChuanSong : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_ChuanSong"; }

    BlinkEffects effects{.departure = "Prefabs/SkillObj/传送走", .arrival = "Prefabs/SkillObj/传送来"};
    float 隐匿持续时间 = 2.5f;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

    void InitSkillLV();

private:
    void silenceAround(HeroBase& holder);
};

} // namespace zorvak
