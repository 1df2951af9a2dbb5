#pragma once

// What the passive cards share: they are made by card name with no object of their own, are never cast, and change
// their holder once — when attached or when the holder starts — or react to its basic attacks. Their card texts are
// either a plain sentence with its figures coloured, or the sentence in the "被动技能:" frame.

#include "game/units/skill/skill_base.h"

#include <string>
#include <string_view>

namespace zorvak {

class PassiveSkill : public SkillBase {
public:
    /// Passives are never cast.
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;

protected:
    PassiveSkill(std::string_view name, SkillActionType actionType);
    /// The level values, set from `skillLv`; other levels keep the constructor values.
    virtual void InitSkillLV() {}
    /// The change made at once when the skill is attached; attribute skills that wait for the start leave it empty.
    virtual void applyOnAttach() {}
};

/// "被动技能:" and the sentence, on a line of its own.
std::string passiveFrameText(std::string_view sentence);

} // namespace zorvak
