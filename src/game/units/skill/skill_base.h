#pragma once

// The base of every skill a unit carries: active skills that the unit's loop casts when ready, passive skills that
// raise stats when the unit starts, proc skills that react to hits or attacks, and fusion skills. It fixes what all
// of them share: the fields the unit, the card catalogue and the fight screens read, the hooks in their fixed
// order, cooldown bookkeeping with its random start, the readiness-and-range test, the keyword bonus of two evolved
// heroes, the colouring of description texts and the effect skins a skill lays on a unit.
//
// Most skills sit on an object made from a template; passive skills made by name have no object and belong to
// their unit. A prototype made only to read its texts has neither unit nor object.

#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/core/catalogue/skill_card.h"
#include "game/core/log/mono_base.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class HeroBase;
class MapTeamManager;

enum class SkillTrigger { CD = 0, 被动触发 = 1 };

class SkillBase : public MonoBase {
public:
    std::string_view typeName() const override { return "SkillBase"; }

    int showCount = -1;
    int bladeStromTrackIndex = 2;
    std::string skelSkinName = "技能特效/fx_shell_def";
    std::string bladeStromAnimName = "FX/fx_shell";
    bool hasBeDamage = false;
    bool hasATKAfter = false;
    std::vector<std::string> kwList;
    Ref<GameObject> obj;
    HeroBase* heroBase = nullptr;
    MapTeamManager* teamManager = nullptr;
    bool isSuperSkill = false;
    DemageType skillDemageType = DemageType::物理;
    SkillTrigger skillTrigger = SkillTrigger::CD;
    int skillLv = 1;
    SkillActionType skillActionType = SkillActionType::主动;
    float cdMax = 0;
    float cdCur = 0;
    float rang = 0;
    float SkillShowTime = 0;
    std::string SkillName;
    int AddDamagePer = 0;
    bool isSkelSkill = false;
    int TargetDamage = 0;
    bool isSustainSkill = false;
    /// How often its holder's loop has cast it: what a picture of the skill at work waits for.
    int castCount = 0;

    // --- Hooks, in their fixed order
    /// Binds the skill to its caster; concrete skills call this first, then set their level values.
    virtual void Init(Ref<GameObject> caster, HeroBase* casterUnit);
    virtual std::string InfoLV0() { return "0级技能介绍"; }
    virtual std::string InfoLV1() { return "1级技能介绍"; }
    virtual std::string InfoLV2() { return "技能介绍"; }
    virtual std::string InfoLV3() { return "技能介绍"; }
    /// Tries to cast at the target; true when the skill fired. Passive skills answer false.
    virtual bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) = 0;
    /// The holder `hit` was hit by `attacker`, before the damage lands.
    virtual void FanJi(const Ref<GameObject>& /*hit*/, const Ref<GameObject>& /*attacker*/) {}
    /// Once, when the holder starts: passive bonuses go here.
    virtual void PassiveInit() {}
    /// The holder's basic attack hit `victim`.
    virtual void ATKAfter(const Ref<GameObject>& /*victim*/, HeroBase* /*victimUnit*/) {}
    /// A thrown or arcing skill object has landed.
    virtual void SkillEnd() {}

    // --- Shared operations
    bool TryUseSkill(const Ref<GameObject>& caster, const Ref<GameObject>& target);
    void RondomCurCD();
    void UpdateTalent();
    void KeyWordInit();
    static std::string InfoAutoColor(std::string_view text);
    static std::string SColor(std::string_view text);
    void SkillLog(std::string_view text) const;

    void AddSkin(std::string_view skinName, bool is循环 = true);
    void AddSkin(std::string_view skinName, HeroBase& unit);
    void RemoveSkin(std::string_view skinName);
    void RemoveSkin(std::string_view skinName, HeroBase& unit);
    /// A routine for the calling skill to start on itself; the skin stays if the skill's object goes first.
    Routine RemoveSkinAfterDelay(std::string actionName, float delay);
    Routine RemoveSkinAfterDelay(std::string actionName, Ref<HeroBase> unit, float delay);

protected:
    SkillBase() = default;

private:
    void addSkinTo(HeroBase& unit, std::string_view skinName, bool loop);
    void removeSkinFrom(HeroBase& unit, std::string_view skinName);
};

/// The colour tag of a card text, chosen by what it says.
std::string skillInfoColor(std::string_view text);

} // namespace zorvak
