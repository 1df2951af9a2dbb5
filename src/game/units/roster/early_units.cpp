// The early units that name their skeleton animations themselves instead of wearing a skin: the porcupine soldier
// and six heroes on templates of their own. None retreats.

#include "engine/scene/game_object.h"
#include "game/units/roster/unit_roster.h"
#include "platform/log.h"

#include <array>

namespace zorvak {
namespace {

// The pair of swings for the rows that set .attacks. Those rows leave attackAnimation out, since a
// recipe holds only one attack name, while Hero_HaoZhu and Hero_HeiZhu name their single swing
// there. Skel_PlayAttack picks at random from the unit's attack list, so two names give a varied
// swing. The array sits at namespace scope because the rows in the constant table below refer to
// it.
constexpr std::array<std::string_view, 2> kSwordAttacks{"sword_atk", "sword_atk2"};

/// The porcupine soldier's own immediate shot, from its feet, which names its target on the console. Nothing asks
/// for it: its attacks fire the delayed shot.
class Hero_HaoZhu : public RosterUnit {
public:
    using RosterUnit::RosterUnit;

    void Shoot() override
    {
        // The base version runs first, so the log line follows the shot and has no influence on
        // it.
        RosterUnit::Shoot();
        // The target may be null here, in which case the line ends with an empty name instead of
        // reading through the null reference.
        logInfo("子弹:  -> 敌人:{}", targetObj ? targetObj->name() : std::string());
    }
};

// clang-format off
constexpr std::array kRows{
    RosterRow{.className = "Hero_HaoZhu",
              .unit = {.name = "FM豪猪", .type = HeroType::小兵, .look = LookKind::Skeleton, .attackAnimation = "hit",
                       .maxHp = 120, .maxMp = 0, .damage = 20, .attackCD = 1.4f, .attackType = 2,
                       .lvHp = 58, .lvMp = 13, .lvDamage = 15, .range = 5, .speed = 1.8f,
                       .retreatStep = false, .shot = ShotStep::EveryAttack, .shotDelay = 0.2f, .nickname = "彭彭"},
              .shoot = ShotForm::ImmediateAtFeet, .add = addClassAs<Hero_HaoZhu>},
    RosterRow{.className = "Hero_HeiZhu",
              .unit = {.name = "黑皮野猪", .career = "战士", .look = LookKind::Skeleton, .attackAnimation = "atk1",
                       .maxHp = 500, .maxMp = 160, .damage = 45, .attackCD = 1.8f, .attackType = 1,
                       .lvHp = 40, .lvMp = 14, .lvDamage = 20, .range = 1.2f, .phyResist = 15, .addGlobalBonus = true,
                       .retreatStep = false, .nickname = "黑皮野猪", .memo = "Memo"},
              .startLog = true},
    RosterRow{.className = "Hero_HongMaoJianKe",
              .unit = {.name = "红毛剑客", .career = "战士", .look = LookKind::Skeleton, .spellAnimation = "sword_spell",
                       .maxHp = 500, .maxMp = 160, .damage = 45, .attackCD = 1.8f, .attackType = 1,
                       .lvHp = 40, .lvMp = 14, .lvDamage = 20, .range = 1.2f, .phyResist = 15, .addGlobalBonus = true,
                       .retreatStep = false, .nickname = "重甲剑士", .tag = "近战-反击",
                       .shortMemo = "合格的前排, 能反击近战伤害", .memo = "Memo"},
              .attacks = kSwordAttacks, .startLog = true},
    RosterRow{.className = "Hero_Kinght",
              .unit = {.name = "Hero_001", .career = "战士", .look = LookKind::Skeleton, .spellAnimation = "sword_spell",
                       .maxHp = 900, .maxMp = 160, .damage = 45, .attackCD = 1.5f, .attackType = 1,
                       .lvHp = 80, .lvMp = 14, .lvDamage = 18, .range = 2, .phyResist = 30, .addGlobalBonus = true,
                       .retreatStep = false, .nickname = "重甲"},
              .attacks = kSwordAttacks, .startLog = true},
    RosterRow{.className = "Hero_LvZhua",
              .unit = {.name = "绿爪", .career = "法师", .look = LookKind::Skeleton, .spellAnimation = "sword_spell",
                       .maxHp = 460, .maxMp = 350, .damage = 54, .attackCD = 1.7f, .attackType = 2,
                       .lvHp = 36, .lvMp = 30, .lvDamage = 13, .lvAttackCD = 0.1f, .range = 6, .addGlobalBonus = true,
                       .retreatStep = false, .fades = false, .shot = ShotStep::EveryAttack,
                       .nickname = "绿爪", .memo = "最远的射程"},
              .attacks = kSwordAttacks},
    RosterRow{.className = "Hero_MaiMaoAC",
              .unit = {.name = "白毛弓", .career = "射手", .look = LookKind::Skeleton, .spellAnimation = "sword_spell",
                       .maxHp = 440, .maxMp = 350, .damage = 54, .attackCD = 1.7f, .attackType = 2,
                       .lvHp = 40, .lvMp = 30, .lvDamage = 13, .lvAttackCD = 0.1f, .range = 6, .addGlobalBonus = true,
                       .retreatStep = false, .fades = false, .shot = ShotStep::EveryAttack,
                       .nickname = "游侠", .memo = "最远的射程"},
              .attacks = kSwordAttacks},
    RosterRow{.className = "Hero_BingNv",
              .unit = {.name = "Hero_002", .career = "法师", .look = LookKind::Skeleton, .spellAnimation = "sword_spell",
                       .maxHp = 460, .maxMp = 350, .damage = 54, .attackCD = 1.7f, .attackType = 2,
                       .lvHp = 36, .lvMp = 30, .lvDamage = 13, .lvAttackCD = 0.1f, .range = 6, .addGlobalBonus = true,
                       .retreatStep = false, .fades = false, .shot = ShotStep::EveryAttack,
                       .nickname = "女巫", .memo = "最远的射程"},
              .attacks = kSwordAttacks},
};
// clang-format on

} // namespace

// The span stays valid for the whole run, because kRows is a namespace-scope constant and its
// texts are literals. When adding a row, keep the fields in the order UnitRecipe declares them, as
// designated initialisers require, and remember that a field left out takes its default there.
// Hero_HeiZhu, for example, has no spellAnimation, so Skel_PlaySpell does nothing while that name
// stays empty, and its speed of 0 leaves moveSpeed alone. Its shot step stays Pattern, which with
// attack type 1 fires nothing.
std::span<const RosterRow> earlyUnitRows()
{
    // The array's length is deduced from its rows, so a new row is included without a count to
    // update.
    return kRows;
}

} // namespace zorvak
