#pragma once

// One row of the unit roster: a unit class as values. The shared recipe gives identity, look, stats and growth;
// the rest are the points where a class departs from the common unit loop: how it starts, what its frame and its
// decision step do, which shot follows an attack, its level rules, evolution texts and the few special rules that
// several classes share (a heal on kill, a revival, a last stand, split arrows). `RosterUnit` reads a row; a class
// with a rule of its own derives from it.

#include "game/units/hero/unit_recipe.h"

#include <array>
#include <string_view>

namespace zorvak {

enum class StartStep {
    /// Passive skills, then the side's talents.
    Pattern,
    /// Passive skills only.
    Inherited,
    /// Nothing at all.
    None,
};

enum class FrameStep {
    Pattern,
    /// Acts before the fight opens, as soon as it has a registry.
    Eager,
    /// Buffs tick first, also on a dead body.
    BuffsFirst,
    /// A building: cooldowns and buffs, then only its skills.
    SkillsOnly,
    /// Never acts.
    Inert,
    /// Its own action test: stunned, standing or static units wait; channelling and movement control do not stop it.
    FreeAction,
};

enum class Decision {
    Pattern,
    /// Target, walk, strike: no retreat, skills or standing check.
    PlainChaser,
    /// Straight at the target, with no path and no obstacles.
    Straight,
};

/// What an attack fires once it has started.
enum class ShotForm {
    None,
    /// After the delay, with a crit roll that may pick the crit template.
    Delayed,
    DelayedNoCrit,
    /// After the delay, a bouncing shot from just above the feet.
    Bouncing,
    /// At once, from the usual height.
    Immediate,
    /// At once, from the feet.
    ImmediateAtFeet,
    /// A flash near the target that deals nothing; the melee hit does the damage.
    FlashAtTarget,
    /// A flash that follows the target, for melee attacks only.
    FollowTarget,
    /// After the delay, one weakened arrow at the target and more at others in range.
    SplitArrows,
};

/// Rules by level, cumulative: a unit gets every rule up to its level.
struct LevelRules {
    std::string_view log = "001 InitLvTalent";
    int lv6Phys = 0;
    bool lv6Retreat = false;
    bool lv6Fearless = false;
    float lv6Range = 0;
    int lv11Hp = 0;
    int lv11Damage = 0;
    /// The attack cooldown from level 12, when shorter than the growth gives.
    float lv12AttackCD = 0;
    float lv13Range = 0;
};

/// The texts of a hero's two evolutions, and where its flags come from.
struct EvolutionTexts {
    std::string_view info1;
    std::string_view src1;
    std::string_view info2;
    std::string_view src2;
    /// The name the player's record keeps the hero under, when the class sets none.
    std::string_view recordName;
    bool loadAtCreation = true;
    bool reloadAtStart = false;
};

/// Set-up values the shared recipe does not carry.
struct ExtraSetUp {
    float projectileSpeed = 0;
    bool allowRetreat = false;
    /// Sets the retreat flag off, whatever the template says.
    bool forbidRetreat = false;
    int doubleCast = 0;
    int doubleCastEvolved = 0;
    int skillCdReduce = 0;
    float attackStanding = 0;
    std::string_view skill1Name;
    bool building = false;
    bool flying = false;
    int magicAmplifyEvolved = 0;
    bool immobile = false;
};

class GameObject;
class RosterUnit;
struct RosterRow;

/// Adds the class of a row to a unit object.
using AddUnitClass = RosterUnit& (*)(GameObject& object, const RosterRow& row);

struct RosterRow {
    std::string_view className;
    UnitRecipe unit;
    /// Attack animations, when more than the recipe's one; `keepAnimations` keeps the shared defaults instead.
    std::array<std::string_view, 2> attacks{};
    bool keepAnimations = false;
    std::string_view runAnimation;

    StartStep start = StartStep::Pattern;
    bool startLog = false;
    bool startShow = false;
    std::string_view ownSkill;
    int ownSkillLevel = 0;
    std::string_view startChat;

    FrameStep frame = FrameStep::Pattern;
    Decision decision = Decision::Pattern;
    ShotForm shotForm = ShotForm::Delayed;
    /// What `Shoot` does when the class's attacks do not call it (an immediate shot nothing asks for); otherwise it
    /// is the immediate `shotForm`, or the pattern's, which has no effect.
    ShotForm shoot = ShotForm::None;

    const LevelRules* levelRules = nullptr;
    const EvolutionTexts* evolution = nullptr;
    ExtraSetUp extra;

    /// A heal of this share of the maximum on a melee kill, with the first evolution, above the level given.
    int killHealPer = 0;
    int killHealAboveLevel = 0;
    /// A lethal hit's chance to raise the unit again, and with the first evolution.
    int revivalPer = 0;
    int revivalPerEvolved = 0;
    /// The revival also says so when the unit was already dead.
    bool revivalLogsDeath = false;
    /// With the first evolution a lethal ranged hit leaves this share of the maximum.
    int lastStandPer = 0;
    int splitArrows = 0;
    /// A class with a rule of its own; none: a plain `RosterUnit`.
    AddUnitClass add = nullptr;
};

} // namespace zorvak
