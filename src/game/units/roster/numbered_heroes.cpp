// The numbered heroes that the player collects. All wear a skin of the shared skeleton and have level rules; the
// warriors and assassins (001, 002, 007, 009, 014) retreat and bandage when hurt.

#include "game/units/roster/unit_roster.h"
#include "platform/log.h"

#include <array>

namespace zorvak {
namespace {

constexpr LevelRules kRules001{.lv6Phys = 20, .lv6Retreat = true, .lv11Hp = 80, .lv11Damage = 20, .lv12AttackCD = 1.6f};
// The largest lv11Damage of the group, 28 against a growth of 16 in the recipe. Fields that a set
// does not name, such as lv6Phys here, keep the defaults of LevelRules.
constexpr LevelRules kRules002{.lv11Hp = 80, .lv11Damage = 28, .lv12AttackCD = 1.4f};
constexpr LevelRules kRules003{.lv11Hp = 60, .lv11Damage = 20, .lv12AttackCD = 1.6f};
constexpr LevelRules kRules004{.lv11Hp = 55, .lv11Damage = 18, .lv12AttackCD = 1.6f};
constexpr LevelRules kRules005{.lv11Hp = 55, .lv11Damage = 20, .lv12AttackCD = 1.5f};
// The one set with lv6Fearless. It also sets lv6Retreat although the recipe of Hero_006 has
// retreatStep = false, so look at both places before changing how this hero retreats. Its
// lv11Damage of 18 is below the recipe's growth of 20, while in the other sets it is above.
constexpr LevelRules kRules006{
    .lv6Retreat = true, .lv6Fearless = true, .lv11Hp = 70, .lv11Damage = 18, .lv12AttackCD = 1.6f};
constexpr LevelRules kRules007{.lv6Retreat = true, .lv11Hp = 65, .lv11Damage = 18, .lv12AttackCD = 1.5f};
// Like kRules006, this sets lv6Retreat for a hero whose recipe turns the retreat step off. Along
// with kRules001 it is one of the two sets that name lv6Phys.
constexpr LevelRules kRules008{.lv6Phys = 20, .lv6Retreat = true, .lv11Hp = 60, .lv11Damage = 22, .lv12AttackCD = 1.6f};
// The only set with ranges. Together with the recipe they form rising steps, 6 at first, then 7
// and then 9, so a new base range for Hero_009 has to stay below both. The log text is a fixed
// string and does not follow a renamed class.
constexpr LevelRules kRules009{
    .log = "009 InitLvTalent", .lv6Range = 7, .lv11Hp = 60, .lv11Damage = 23, .lv12AttackCD = 1.4f, .lv13Range = 9};
constexpr LevelRules kRules010{.log = "Hero_010 InitLvTalent", .lv11Hp = 50, .lv11Damage = 17, .lv12AttackCD = 1.5f};
constexpr LevelRules kRules011{.lv11Hp = 60, .lv11Damage = 20, .lv12AttackCD = 1.6f};
// Takes the fastest attacker of the group from 1.3 to 1.1, the lowest cooldown in this table.
constexpr LevelRules kRules014{.lv11Hp = 70, .lv11Damage = 18, .lv12AttackCD = 1.1f};

/// The first mantis names its idle animation on the console once it is set up.
class Hero_001 : public RosterUnit {
public:
    using RosterUnit::RosterUnit;

protected:
    // Adds two console lines to the ordinary creation and changes nothing in the unit. It runs
    // only because the row of Hero_001 names the class through addClassAs; no other row does.
    void OnCreated() override
    {
        // The base call comes first because the idle name is read right after it; logged earlier,
        // the name might not be settled yet. Leaving the call out would also drop the base class's
        // own work for this hero.
        RosterUnit::OnCreated();
        // Prints the name held by this unit at this moment, so a later change of the idle
        // animation is not reflected in the log.
        logInfo("Idle2222  {}", skelAnimName_Idle);
        logInfo("001 Awale");
    }
};

/// The kill heal of the assassins: half the maximum, from level 7 with the first evolution.
constexpr int kKillHeal = 50;
// The level must exceed this number, so 6 still gives no heal and 7 is the first that does.
// Hero_002 and Hero_014 both use the pair, so an edit here changes the two of them together.
constexpr int kKillHealAbove = 6;

// clang-format off
constexpr std::array kRows{
    RosterRow{.className = "Hero_001",
              .unit = {.name = "Hero_001", .career = "战士", .look = LookKind::Skin, .skin = "怪兽/PM123",
                       .maxHp = 800, .maxMp = 160, .damage = 45, .attackCD = 1.8f, .attackType = 1,
                       .lvHp = 50, .lvMp = 14, .lvDamage = 15, .range = 1.1f, .phyResist = 25,
                       .nickname = "刀螂", .tag = "近战-反击", .shortMemo = "合格的前排, 能反击近战伤害"},
              .startLog = true, .levelRules = &kRules001, .add = addClassAs<Hero_001>},
    RosterRow{.className = "Hero_002",
              .unit = {.name = "Hero_002", .career = "刺客", .look = LookKind::Skin, .skin = "怪兽/PM063",
                       .maxHp = 560, .maxMp = 160, .damage = 56, .attackCD = 1.7f, .attackType = 1,
                       .lvHp = 52, .lvMp = 14, .lvDamage = 16, .range = 1.2f, .phyResist = 15,
                       .nickname = "西西", .tag = "刺客-群伤", .shortMemo = "传送到残血身边转转转"},
              .startLog = true, .levelRules = &kRules002, .killHealPer = kKillHeal, .killHealAboveLevel = kKillHealAbove},
    RosterRow{.className = "Hero_003",
              .unit = {.name = "Hero_003", .career = "辅助", .look = LookKind::Skin, .skin = "怪兽/PM113",
                       .maxHp = 460, .maxMp = 350, .damage = 54, .attackCD = 1.7f, .attackType = 2,
                       .lvHp = 36, .lvMp = 30, .lvDamage = 13, .lvAttackCD = 0.1f, .range = 5,
                       .retreatStep = false, .shot = ShotStep::EveryAttack,
                       .nickname = "吉蛋", .tag = "辅助-治疗", .shortMemo = "治疗与控制"},
              .levelRules = &kRules003},
    RosterRow{.className = "Hero_004",
              .unit = {.name = "Hero_004", .career = "法师", .look = LookKind::Skin, .skin = "怪兽/PM001",
                       .maxHp = 420, .maxMp = 350, .damage = 54, .attackCD = 1.8f, .attackType = 2,
                       .lvHp = 36, .lvMp = 30, .lvDamage = 13, .lvAttackCD = 0.1f, .range = 6,
                       .retreatStep = false, .shot = ShotStep::EveryAttack,
                       .nickname = "蒜头王八", .tag = "法师-控制", .shortMemo = "无限弹射,咻咻"},
              .levelRules = &kRules004},
    RosterRow{.className = "Hero_005",
              .unit = {.name = "Hero_005", .career = "法师", .look = LookKind::Skin, .skin = "怪兽/PM004",
                       .maxHp = 460, .maxMp = 350, .damage = 54, .attackCD = 1.7f, .attackType = 2,
                       .lvHp = 36, .lvMp = 30, .lvDamage = 13, .lvAttackCD = 0.1f, .range = 5,
                       .retreatStep = false, .shot = ShotStep::EveryAttack,
                       .nickname = "乃龙", .tag = "法师-火", .shortMemo = "法系输出"},
              .levelRules = &kRules005},
    RosterRow{.className = "Hero_006",
              .unit = {.name = "Hero_006", .career = "战士", .look = LookKind::Skin, .skin = "怪兽/PM112",
                       .maxHp = 700, .maxMp = 160, .damage = 45, .attackCD = 1.8f, .attackType = 1,
                       .lvHp = 60, .lvMp = 14, .lvDamage = 20, .range = 1.2f, .phyResist = 20, .retreatStep = false,
                       .nickname = "铁暴龙", .tag = "近战-冲锋", .shortMemo = "放在后面,往往能冲的更远"},
              .startLog = true, .levelRules = &kRules006},
    RosterRow{.className = "Hero_007",
              .unit = {.name = "Hero_007", .career = "辅助", .look = LookKind::Skin, .skin = "怪兽/PM007",
                       .maxHp = 560, .maxMp = 160, .damage = 56, .attackCD = 1.7f, .attackType = 2,
                       .lvHp = 52, .lvMp = 14, .lvDamage = 16, .range = 5, .phyResist = 15,
                       .nickname = "铁憨憨", .tag = "毒系伤害,水坑", .shortMemo = "毒系持续伤害"},
              .startLog = true, .levelRules = &kRules007},
    RosterRow{.className = "Hero_008",
              .unit = {.name = "Hero_008", .career = "射手", .look = LookKind::Skin, .skin = "怪兽/PM025",
                       .maxHp = 580, .maxMp = 240, .damage = 50, .attackCD = 1.7f, .attackType = 2,
                       .lvHp = 45, .lvMp = 13, .lvDamage = 17, .lvAttackCD = 0.1f, .range = 3.3f,
                       .retreatStep = false, .shot = ShotStep::EveryAttack,
                       .nickname = "丘丘", .tag = "射手-弹射", .shortMemo = "中程,普攻弹射,雷击", .memo = "弹射"},
              .shotForm = ShotForm::Bouncing, .levelRules = &kRules008},
    RosterRow{.className = "Hero_009",
              .unit = {.name = "Hero_009", .career = "射手", .look = LookKind::Skin, .skin = "怪兽/PM094",
                       .maxHp = 560, .maxMp = 160, .damage = 56, .attackCD = 1.6f, .attackType = 2,
                       .lvHp = 42, .lvMp = 14, .lvDamage = 18, .range = 6, .phyResist = 15,
                       .nickname = "梗鬼", .tag = "输出-击退", .shortMemo = "超远程输出"},
              .startLog = true, .levelRules = &kRules009, .extra = {.projectileSpeed = 9}},
    RosterRow{.className = "Hero_010",
              .unit = {.name = "Hero_010", .career = "辅助", .look = LookKind::Skin, .skin = "怪兽/PM010",
                       .maxHp = 460, .maxMp = 350, .damage = 54, .attackCD = 1.7f, .attackType = 2,
                       .lvHp = 33, .lvMp = 30, .lvDamage = 12, .lvAttackCD = 0.1f, .range = 5,
                       .retreatStep = false, .shot = ShotStep::EveryAttack,
                       .nickname = "毛毛", .tag = "辅助-陷阱", .shortMemo = "击退与陷阱,拉扯专家"},
              .levelRules = &kRules010},
    RosterRow{.className = "Hero_011",
              .unit = {.name = "Hero_011", .career = "法师", .look = LookKind::Skin, .skin = "怪兽/PM021",
                       .maxHp = 560, .maxMp = 350, .damage = 54, .attackCD = 1.7f, .attackType = 2,
                       .lvHp = 46, .lvMp = 30, .lvDamage = 13, .lvAttackCD = 0.1f, .range = 3, .speed = 2.2f,
                       .retreatStep = false, .shot = ShotStep::EveryAttack,
                       .nickname = "猎鸟", .tag = "法师-燃烧", .shortMemo = "冲锋燃烧"},
              .levelRules = &kRules011},
    RosterRow{.className = "Hero_014",
              .unit = {.name = "Hero_014", .career = "刺客", .look = LookKind::Skin, .skin = "怪兽/PM019",
                       .maxHp = 560, .maxMp = 160, .damage = 30, .attackCD = 1.3f, .attackType = 1,
                       .lvHp = 50, .lvMp = 0, .lvDamage = 12, .range = 1.5f, .speed = 2.4f, .phyResist = 15,
                       .backstabPer = 80,
                       .nickname = "盗鼠", .tag = "刺客-背刺", .shortMemo = "传送到残血身边转转转"},
              .startLog = true, .levelRules = &kRules014, .killHealPer = kKillHeal, .killHealAboveLevel = kKillHealAbove},
};
// clang-format on

} // namespace

// The digits in a class name are not a position in the table: the numbers jump from Hero_011 to
// Hero_014, which is the twelfth row at index 11. Look a hero up by className, not by subtracting
// one from its number. All rows here name their level rules, so a new numbered hero needs a
// LevelRules constant as well as a row.
std::span<const RosterRow> numberedHeroRows()
{
    // The level rules are stored as pointers to the constants above. Both they and kRows live as
    // long as the program, so the span can be kept without copying either.
    return kRows;
}

} // namespace zorvak
