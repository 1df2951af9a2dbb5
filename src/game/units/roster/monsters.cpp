// The monsters of the campaign waves: small soldiers, beasts, insects and the creatures from the deep. No monster
// retreats; the first six step out with an entrance pose.

#include "game/units/roster/unit_roster.h"

#include <array>

namespace zorvak {
namespace {

// Shared by six rows, from Mons_LaoLu to Mons_YiChong2, so renaming an entry changes the attack
// names of all six. It sits at namespace scope so that a row can refer to it for as long as the
// table lives.
constexpr std::array<std::string_view, 2> kSwordAttacks{"sword_atk", "sword_atk2"};

/// A monster in the shared skin look: only its numbers and skin differ.
constexpr UnitRecipe skinned(std::string_view name, std::string_view skin, int hp, int damage, int attackType, int lvHp,
                             int lvDamage, float phys, float mag, std::string_view nickname)
{
    // The reach follows from the attack type: Mons_002 passes type 2 and gets range 6, Mons_001
    // passes type 1 and gets 1.5. Several neighbouring parameters are plain ints, so two swapped
    // arguments still compile; read 380, 40, 1, 40, 15 as maxHp, damage, attackType, lvHp and
    // lvDamage.
    return {.name = name,
            .look = LookKind::Skin,
            .skin = skin,
            .maxHp = hp,
            .maxMp = 160,
            .damage = damage,
            .attackCD = 1.8f,
            .attackType = attackType,
            .lvHp = lvHp,
            .lvMp = 14,
            .lvDamage = lvDamage,
            .range = attackType == 2 ? 6.0f : 1.5f,
            .phyResist = phys,
            .magResist = mag,
            .retreatStep = false,
            .nickname = nickname};
}

/// A monster with animations of its own names: 45 damage every 1.8 s, growing by 18.
constexpr UnitRecipe skeletal(std::string_view name, int hp, int lvHp, float range, float phys,
                              std::string_view nickname)
{
    // The attack type is fixed at 1 whatever range is passed in; a shooter has to go through
    // ranged() afterwards. magResist is not set here, so it keeps the UnitRecipe default.
    return {.name = name,
            .look = LookKind::Skeleton,
            .spellAnimation = "sword_spell",
            .maxHp = hp,
            .maxMp = 160,
            .damage = 45,
            .attackCD = 1.8f,
            .attackType = 1,
            .lvHp = lvHp,
            .lvMp = 14,
            .lvDamage = 18,
            .range = range,
            .phyResist = phys,
            .retreatStep = false,
            .nickname = nickname};
}

// Takes the recipe by value and returns the changed copy, so calls can be nested inside the
// constexpr table. The three names are all string_views: mind the order attack, spell, dead,
// because the compiler cannot notice a swap.
constexpr UnitRecipe withAnimations(UnitRecipe recipe, std::string_view attack, std::string_view spell,
                                    std::string_view dead)
{
    recipe.attackAnimation = attack;
    // Replaces the "sword_spell" that skeletal() put in, so this has to wrap the builder and not
    // the other way round.
    recipe.spellAnimation = spell;
    recipe.deadAnimation = dead;
    return recipe;
}

// Turns a finished recipe into a shooter. Only four fields change; maxHp, the 1.8 s cooldown and
// the damage growth of 18 stay. For the pink wolf the damage drops from 45 to 40, while growth 40
// and range 6 are written again with the values skeletal() already had.
constexpr UnitRecipe ranged(UnitRecipe recipe, int damage, int lvHp, float range)
{
    recipe.attackType = 2;
    recipe.damage = damage;
    recipe.lvHp = lvHp;
    // Unlike skinned(), nothing derives the reach from the attack type here, so the caller must
    // pass one that suits a shooter.
    recipe.range = range;
    return recipe;
}

/// The two casters whose bodies stay and who shoot after every attack.
constexpr UnitRecipe caster(std::string_view name, float range, std::string_view nickname)
{
    // Both casters share every number but the range, 5 for Mons_KeXi_QinQinXia and 6 for
    // Mons_LaoLu. The resistances are left at their defaults, and this is the one builder here
    // that sets addGlobalBonus.
    return {.name = name,
            .career = "法师",
            .look = LookKind::Skeleton,
            .spellAnimation = "sword_spell",
            .maxHp = 1060,
            .maxMp = 350,
            .damage = 54,
            .attackCD = 1.7f,
            .attackType = 2,
            .lvHp = 36,
            .lvMp = 30,
            .lvDamage = 13,
            .lvAttackCD = 0.1f,
            .range = range,
            .addGlobalBonus = true,
            .retreatStep = false,
            .fades = false,
            .shot = ShotStep::EveryAttack,
            .nickname = nickname};
}

// clang-format off
constexpr std::array kRows{
    RosterRow{.className = "Mons_001", .unit = skinned("Mons_001", "敌人/En01-shell", 380, 40, 1, 40, 15, 0, 0, "小盾兵"), .startShow = true},
    RosterRow{.className = "Mons_002", .unit = skinned("Mons_002", "敌人/En07-giant-shoter", 240, 32, 2, 36, 14, 0, 0, "小石头"), .startShow = true},
    RosterRow{.className = "Mons_003", .unit = skinned("Mons_003", "敌人/En03-lance", 350, 36, 1, 35, 15, 0, 0, "小枪兵"), .startShow = true},
    RosterRow{.className = "Mons_004", .unit = skinned("Mons_004", "敌人/En06-giant", 680, 48, 1, 50, 18, 20, 0, "大棒"), .startShow = true},
    RosterRow{.className = "Mons_005", .unit = skinned("Mons_005", "敌人/En04-rider", 620, 32, 2, 36, 14, 0, 20, "小剑僵"), .startShow = true},
    RosterRow{.className = "Mons_006", .unit = skinned("Mons_006", "敌人/En02-blade", 580, 32, 2, 36, 14, 0, 20, "小刀僵"), .startShow = true},
    RosterRow{.className = "Mons_GeBuLin",
              .unit = withAnimations(skeletal("怪物_哥布林", 420, 60, 1.5f, 0, "哥布林"), "atk", "skill", "die")},
    RosterRow{.className = "Mons_KeXi_ChuoChuoLuo", .unit = skeletal("克系怪物_戳戳螺", 800, 60, 1.2f, 50, "戳戳螺"),
              .keepAnimations = true, .runAnimation = "rush"},
    RosterRow{.className = "Mons_KeXi_ChuoChuoYu", .unit = skeletal("克系怪物_戳戳鱼", 800, 60, 1.2f, 50, "戳戳鱼"),
              .keepAnimations = true, .runAnimation = "rush"},
    RosterRow{.className = "Mons_KeXi_QinQinXia", .unit = caster("克系怪物_远程亲亲虾", 5, "亲亲虾"), .keepAnimations = true},
    RosterRow{.className = "Mons_LaoLu", .unit = caster("怪物_鹿头怪", 6, "鹿头怪"), .attacks = kSwordAttacks},
    RosterRow{.className = "Mons_QingWa", .unit = skeletal("怪物_青蛙", 800, 60, 1.2f, 50, "青蛙"), .attacks = kSwordAttacks},
    RosterRow{.className = "Mons_ShuRen", .unit = skeletal("怪物_树人", 800, 90, 1.5f, 15, "树人"), .attacks = kSwordAttacks},
    RosterRow{.className = "Mons_Wolf_ChuiZi", .unit = skeletal("怪物_锤子狼", 500, 60, 1.2f, 15, "锤子狼"), .attacks = kSwordAttacks},
    RosterRow{.className = "Mons_Wolf_FenHong",
              .unit = withAnimations(ranged(skeletal("怪物_粉红狼", 320, 40, 6, 0, "粉红狼"), 40, 40, 6), "atk", "skill", "die")},
    RosterRow{.className = "Mons_YiChong1", .unit = skeletal("怪物_异性虫", 1300, 90, 1.5f, 15, "异星虫"), .attacks = kSwordAttacks},
    RosterRow{.className = "Mons_YiChong2", .unit = skeletal("怪物_异性蚊", 1300, 90, 1.5f, 15, "异星蚊"), .attacks = kSwordAttacks,
              .extra = {.flying = true}},
};
// clang-format on

} // namespace

// The rows differ from plain recipes by what they add around .unit: entrance, kept animations, run
// animation or attack list. Those belong to RosterRow, so the builders above cannot set them.
std::span<const RosterRow> monsterRows()
{
    return kRows;
}

} // namespace zorvak
