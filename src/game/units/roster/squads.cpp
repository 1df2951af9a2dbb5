// The soldiers of the squads: a squad is fielded as several of these, each fighting on its own. All are melee by
// their numbers; four of them add a shot to every melee hit. The skeleton soldier rises again on a lucky roll.

#include "game/units/roster/unit_roster.h"

#include <array>

namespace zorvak {
namespace {

/// A soldier: melee, with 1.5 s between attacks, and of the soldier type.
constexpr UnitRecipe soldier(std::string_view name, int hp, int mp, int damage, int lvHp, int lvDamage, float range)
{
    return {.name = name,
            .type = HeroType::小兵,
            .maxHp = hp,
            .maxMp = mp,
            .damage = damage,
            .attackCD = 1.5f,
            .attackType = 1,
            .lvHp = lvHp,
            .lvMp = 14,
            .lvDamage = lvDamage,
            .range = range};
}

constexpr UnitRecipe texts(UnitRecipe recipe, std::string_view nickname, std::string_view memo,
                           std::string_view tag = {})
{
    recipe.nickname = nickname;
    recipe.memo = memo;
    recipe.tag = tag;
    return recipe;
}

constexpr UnitRecipe shooting(UnitRecipe recipe, bool retreats)
{
    recipe.retreatStep = retreats;
    recipe.shot = ShotStep::EveryAttack;
    return recipe;
}

constexpr UnitRecipe fighting(UnitRecipe recipe, float phys)
{
    recipe.phyResist = phys;
    recipe.shot = ShotStep::None;
    return recipe;
}

/// A soldier that leaves its overhead bar to the squad that fields it.
constexpr UnitRecipe withoutBarAtCreation(UnitRecipe recipe)
{
    recipe.hpBarAtCreation = false;
    return recipe;
}

constexpr EvolutionTexts kKuLuoWangEvolution{
    .info1 = "天赋: 死亡有25%几率复活(原始概率10%) ", .src1 = "来源: 锦标赛前三有几率获得", .loadAtCreation = false};

// clang-format off
constexpr std::array kRows{
    RosterRow{.className = "Group_BaiHu",
              .unit = shooting(texts(soldier("FM白虎", 120, 100, 35, 32, 14, 8), "小白虎", "远攻 晕眩箭", "远攻-晕眩箭"), false),
              .shotForm = ShotForm::Immediate, .extra = {.forbidRetreat = true}},
    RosterRow{.className = "Group_BaiShiXiang",
              .unit = fighting(texts(soldier("FM冰棘兽", 200, 160, 45, 60, 18, 1.2f), "小冰棘兽", "冲锋 打击后排"), 15)},
    RosterRow{.className = "Group_DaFaShi",
              .unit = shooting(texts(soldier("FM小法师", 150, 100, 35, 40, 14, 5), "小法师", "远程单体雷击"), false),
              .ownSkill = "Prefabs/Skill/Skill_雷击", .shotForm = ShotForm::Immediate, .extra = {.forbidRetreat = true}},
    RosterRow{.className = "Group_HongEMo",
              .unit = withoutBarAtCreation(
                  shooting(texts(soldier("FM红恶魔", 150, 100, 35, 40, 14, 4), "红恶魔", "多重 火焰冲击"), false)),
              .ownSkill = "Prefabs/Skill/Skill_火焰冲击", .extra = {.allowRetreat = true, .doubleCast = 8}},
    RosterRow{.className = "Group_KuLuoWang",
              .unit = [] {
                  UnitRecipe recipe = fighting(texts(soldier("FM骷髅", 180, 300, 60, 60, 20, 0), "小骷髅", "复活"), 20);
                  recipe.lvAttackCD = 0.08f;
                  recipe.speed = 2.2f;
                  recipe.fades = false;
                  return recipe;
              }(),
              .evolution = &kKuLuoWangEvolution, .revivalPer = 15, .revivalPerEvolved = 30, .revivalLogsDeath = true},
    RosterRow{.className = "Group_YuMao",
              .unit = shooting(texts(soldier("FM苍鹰", 150, 100, 35, 40, 14, 5), "小苍鹰", "开局少量陷阱"), true),
              .ownSkill = "Prefabs/Skill/Skill_XianJin", .shotForm = ShotForm::DelayedNoCrit,
              .extra = {.forbidRetreat = true}},
    RosterRow{.className = "Hero_ShiBing",
              .unit = fighting(texts(soldier("FM脚男", 150, 100, 35, 40, 14, 1.2f), "脚男", "可靠的物理肉盾"), 30),
              .extra = {.forbidRetreat = true}},
};
// clang-format on

} // namespace

std::span<const RosterRow> squadRows()
{
    return kRows;
}

} // namespace zorvak
