// Units that stand apart: the giant that versus fights add to a side, a small test wolf with its own lightning,
// and two simple sprite units.

#include "game/units/roster/unit_roster.h"

#include <array>

namespace zorvak {
namespace {

// clang-format off
constexpr std::array kRows{
    RosterRow{.className = "Hero_Tower",
              .unit = {.type = HeroType::建筑, .maxHp = 1000, .maxMp = 340, .damage = 80, .attackCD = 1.7f,
                       .attackType = 2, .lvHp = 40, .lvMp = 30, .lvDamage = 10, .lvAttackCD = 0.05f, .speed = 0.4f,
                       .retreatStep = false, .fades = false, .shot = ShotStep::EveryAttack, .nickname = "巨人"},
              .startChat = "还得我出山才能稳住局面", .shotForm = ShotForm::ImmediateAtFeet},
    RosterRow{.className = "Hero_TestWolf",
              .unit = {.name = "Test小狼", .look = LookKind::Skeleton, .maxHp = 200, .maxMp = 160, .damage = 45,
                       .attackCD = 1.5f, .attackType = 1, .lvHp = 60, .lvMp = 14, .lvDamage = 18, .range = 1.2f,
                       .phyResist = 15, .retreatStep = false, .shot = ShotStep::EveryAttack,
                       .nickname = "Test小狼", .memo = "多重 火焰冲击"},
              .keepAnimations = true, .ownSkill = "Prefabs/Skill/Skill_雷击"},
    RosterRow{.className = "Hero_MonsterA",
              .unit = {.maxHp = 300, .maxMp = 100, .damage = 20, .attackCD = 1.5f, .attackType = 1, .range = 8,
                       .speed = 1, .retreatStep = false, .fades = false, .shot = ShotStep::EveryAttack},
              .start = StartStep::None, .frame = FrameStep::Eager, .shotForm = ShotForm::FlashAtTarget},
    RosterRow{.className = "Hero_XiaoXianNv",
              .unit = {.maxHp = 500, .maxMp = 100, .damage = 18, .attackCD = 1.2f, .attackType = 2, .range = 6,
                       .speed = 3.15f, .hpBarAtCreation = false, .retreatStep = false, .fades = false,
                       .shot = ShotStep::EveryAttack},
              .frame = FrameStep::FreeAction, .decision = Decision::Straight, .shotForm = ShotForm::ImmediateAtFeet},
};
// clang-format on

} // namespace

// Hands out the rows of this group as a view, without copying one. The array's length is deduced
// from its initialisers, so a row added to kRows turns up here with no count to update. A field
// that a row does not name keeps its default from RosterRow or UnitRecipe: Hero_Tower, for one,
// gives no range, so its reach is whatever UnitRecipe starts with, and a changed default there
// moves such rows too.
std::span<const RosterRow> giantAndSimpleRows()
{
    // kRows has static storage, so the span and the rows behind it stay valid until the program
    // ends. The rows are constant, so a caller that wants other numbers has to change a copy of
    // its own.
    return kRows;
}

} // namespace zorvak
