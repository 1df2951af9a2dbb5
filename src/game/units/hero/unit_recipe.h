#pragma once

// The set-up values of one unit class as a row of a roster table: identity, look, base stats, growth, range and
// speed, the further fields set at creation, the display texts, and the variation points of the shared unit loop.
// `UnitClass` reads a recipe once, when its object is created.

#include "game/units/hero/hero_base.h"

#include <string_view>

namespace zorvak {

/// How the figure is set up: a sprite, a skin of the shared skeleton with the "role/" animations, or a skeleton
/// with animation names of its own.
enum class LookKind { Sprite, Skin, Skeleton };

/// What follows a started attack.
enum class ShotStep {
    /// A delayed shot for ranged units only.
    Pattern,
    /// A delayed shot after every started attack, melee too.
    EveryAttack,
    None,
};

struct UnitRecipe {
    std::string_view name;
    std::string_view career;
    HeroType type = HeroType::英雄;
    LookKind look = LookKind::Sprite;
    /// The skin of a `Skin` look; the attack, spell and death animations of a `Skeleton` look.
    std::string_view skin;
    std::string_view attackAnimation;
    std::string_view spellAnimation;
    std::string_view deadAnimation;

    int maxHp = 1000;
    int maxMp = 100;
    int damage = 0;
    float attackCD = 1;
    /// 1 melee, 2 ranged.
    int attackType = 1;
    int lvHp = 0;
    int lvMp = 0;
    int lvDamage = 0;
    float lvAttackCD = 0;
    /// 0: keep the default (1.5, or 6 for ranged units).
    float range = 0;
    /// 0: keep the default 2.
    float speed = 0;

    float phyResist = 0;
    float magResist = 0;
    int critPer = 0;
    int backstabPer = 0;
    int splashPer = 0;
    int suckBlood = 0;
    float coverDistance = 0;
    bool stunImmune = false;
    bool controlImmune = false;
    /// Gear and collection bonuses straight after the base stats.
    bool addGlobalBonus = false;
    /// Builds its overhead bar at creation; a unit that never builds one leaves the bar's pieces alone.
    bool hpBarAtCreation = true;

    bool retreatStep = true;
    bool fades = true;
    ShotStep shot = ShotStep::Pattern;
    float shotDelay = 0.3f;

    std::string_view nickname;
    std::string_view tag;
    std::string_view shortMemo;
    std::string_view memo;
};

} // namespace zorvak
