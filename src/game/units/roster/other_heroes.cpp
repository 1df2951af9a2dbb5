// The other heroes: the scout, the mummy, the ghoul, the mammoth, the small archer, the girl with her bear, the
// two eagle hunters, the moon riders and the brown bear. Their bodies stay where they fall.

#include "game/units/roster/unit_roster.h"

#include <array>

namespace zorvak {
namespace {

// Both rows that use this pair have a skeleton look; with another look `applyAnimations` returns
// before it reads the names. They replace the unit's attack list rather than extend it. The size
// of two matches `RosterRow::attacks`, so the pair is assigned whole.
constexpr std::array<std::string_view, 2> kSwordAttacks{"sword_atk", "sword_atk2"};
// Both evolutions of `kYuMaoEvolution` name this source, so a change here alters both.
constexpr std::string_view kTournament = "来源:锦标赛前三有几率获得";

// The row holds this object's address, which stays valid because a constant at namespace scope has
// static storage. `recordName` is empty, so `LoadEvolution` looks the hero up by its `HeroName`.
// `info2` and `src2` are empty too and are still copied, which clears the unit's second pair of
// texts. The +200 is display text: changing it changes no value in the row.
constexpr EvolutionTexts kMuNaiYiEvolution{.info1 = "天赋: 弹弹乐反弹范围+200码", .src1 = "天梯roll点98~100(3%几率)"};
// `reloadAtStart` stays false, so the flags are those the record held when the unit was created.
// They are in place before `Start` adds the row's own skill.
constexpr EvolutionTexts kShuaiQiYangEvolution{.info1 = "天赋: 冲撞词条技能命中范围+50码",
                                               .src1 = "锦标赛前三概率获取"};
// The row gives no evolved values, so loading this fills the texts and flags and leaves the magic
// amplification as it was.
constexpr EvolutionTexts kYinDiAnEvolution{.info1 = "天赋: 召唤动物开场CD减少5秒", .src1 = "商店购买"};
// The two flags are copied from the record separately, so a hero can have the second evolution
// without the first. The trailing spaces are part of the texts and reach the unit as they stand.
constexpr EvolutionTexts kYuMaoEvolution{
    .info1 = "天赋: 陷阱+20%伤害 ", .src1 = kTournament, .info2 = "天赋2: 陷阱词条技能+10%伤害 ", .src2 = kTournament};

/// A joke line that names no game and no firm.
constexpr std::string_view kMammothMemo = "据说隔壁公司开价翻倍, 他嫌那边食堂没有干草";

// clang-format off
constexpr std::array kRows{
    RosterRow{.className = "Hero_ZongMaoNvJianKe",
              .unit = {.name = "Hero_003", .career = "刺客", .look = LookKind::Skeleton, .spellAnimation = "sword_spell",
                       .maxHp = 560, .maxMp = 160, .damage = 45, .attackCD = 1.8f, .attackType = 1,
                       .lvHp = 52, .lvMp = 14, .lvDamage = 15, .range = 1.2f, .phyResist = 15, .addGlobalBonus = true,
                       .retreatStep = false, .nickname = "斥候"},
              .attacks = kSwordAttacks},
    RosterRow{.className = "Hero_MuNaiYi",
              .unit = {.name = "木乃伊", .maxHp = 560, .maxMp = 340, .damage = 53, .attackCD = 1.7f, .attackType = 2,
                       .lvHp = 48, .lvMp = 30, .lvDamage = 14, .lvAttackCD = 0.1f, .range = 6,
                       .retreatStep = false, .fades = false, .shot = ShotStep::EveryAttack,
                       .nickname = "伊西斯", .tag = "控制-毒", .memo = "弹弹乐大师"},
              .frame = FrameStep::BuffsFirst, .shotForm = ShotForm::Immediate, .evolution = &kMuNaiYiEvolution},
    RosterRow{.className = "Hero_ShiShiGui",
              .unit = {.maxHp = 680, .maxMp = 300, .damage = 35, .attackCD = 1.1f, .attackType = 1,
                       .lvHp = 80, .lvMp = 24, .lvDamage = 9, .lvAttackCD = 0.07f, .backstabPer = 80,
                       .fades = false, .shot = ShotStep::None, .nickname = "食尸鬼", .memo = "鬣狗 掏肛王"},
              .extra = {.attackStanding = 0.2f}},
    RosterRow{.className = "Hero_ShuaiQiYang",
              .unit = {.name = "猛犸", .maxHp = 760, .maxMp = 300, .damage = 48, .attackCD = 1.65f, .attackType = 1,
                       .lvHp = 78, .lvMp = 24, .lvDamage = 18, .lvAttackCD = 0.1f, .phyResist = 15,
                       .retreatStep = false, .fades = false, .shot = ShotStep::None,
                       .nickname = "蒙玛", .memo = kMammothMemo},
              .ownSkill = "Prefabs/Skill/Skill_背摔", .ownSkillLevel = 1, .evolution = &kShuaiQiYangEvolution},
    RosterRow{.className = "Hero_SmallAC",
              .unit = {.maxHp = 500, .maxMp = 350, .damage = 54, .attackCD = 1.7f, .attackType = 2,
                       .lvHp = 40, .lvMp = 30, .lvDamage = 13, .lvAttackCD = 0.1f, .range = 8, .critPer = 10,
                       .retreatStep = false, .fades = false, .shot = ShotStep::EveryAttack,
                       .nickname = "白头小弓", .memo = "最远的射程"}},
    RosterRow{.className = "Hero_XiaoHongMao",
              .unit = {.name = "小红帽", .maxHp = 600, .maxMp = 240, .damage = 48, .attackCD = 1.7f, .attackType = 2,
                       .lvHp = 50, .lvMp = 13, .lvDamage = 14, .lvAttackCD = 0.15f, .range = 5,
                       .fades = false, .shot = ShotStep::EveryAttack,
                       .nickname = "安妮", .tag = "远程-召唤", .memo = "带着熊的小红帽"},
              .shotForm = ShotForm::DelayedNoCrit, .extra = {.skill1Name = "召唤小熊"}},
    RosterRow{.className = "Hero_YinDiAn",
              .unit = {.name = "印第安", .maxHp = 500, .maxMp = 300, .damage = 58, .attackCD = 1.8f, .attackType = 1,
                       .lvHp = 100, .lvMp = 24, .lvDamage = 28, .lvAttackCD = 0.12f, .phyResist = 15,
                       .fades = false, .shot = ShotStep::None, .nickname = "飞鹰", .memo = "从小喜欢和乌龟一起玩"},
              .evolution = &kYinDiAnEvolution},
    RosterRow{.className = "Hero_YueWei",
              .unit = {.name = "月骑", .maxHp = 580, .maxMp = 240, .damage = 50, .attackCD = 1.7f, .attackType = 2,
                       .lvHp = 65, .lvMp = 13, .lvDamage = 17, .lvAttackCD = 0.1f, .range = 3.3f,
                       .retreatStep = false, .fades = false, .shot = ShotStep::EveryAttack, .shotDelay = 0.15f,
                       .memo = "普攻会弹射"},
              .shotForm = ShotForm::Bouncing, .shoot = ShotForm::ImmediateAtFeet},
    RosterRow{.className = "Hero_YuMao",
              .unit = {.name = "羽毛印第安", .maxHp = 520, .maxMp = 240, .damage = 54, .attackCD = 1.7f,
                       .attackType = 2, .lvHp = 56, .lvMp = 13, .lvDamage = 14, .lvAttackCD = 0.12f, .range = 5,
                       .fades = false, .shot = ShotStep::EveryAttack,
                       .nickname = "苍鹰", .tag = "远程-陷阱", .memo = "陷阱加成"},
              .shotForm = ShotForm::DelayedNoCrit, .evolution = &kYuMaoEvolution, .extra = {.skill1Name = "陷阱"}},
    RosterRow{.className = "Hero_ZongXiong",
              .unit = {.maxHp = 620, .maxMp = 320, .damage = 52, .attackCD = 1.8f, .attackType = 1,
                       .lvHp = 65, .lvMp = 14, .lvDamage = 14, .lvAttackCD = 0.1f, .range = 2, .phyResist = 20,
                       .fades = false, .shot = ShotStep::None, .nickname = "棕熊"}},
    RosterRow{.className = "HeroS_YueQi",
              .unit = {.name = "月骑", .career = "射手", .look = LookKind::Skeleton, .spellAnimation = "sword_spell",
                       .maxHp = 580, .maxMp = 240, .damage = 50, .attackCD = 1.7f, .attackType = 2,
                       .lvHp = 65, .lvMp = 13, .lvDamage = 17, .lvAttackCD = 0.1f, .range = 3.3f,
                       .addGlobalBonus = true, .retreatStep = false, .fades = false, .shot = ShotStep::EveryAttack,
                       .nickname = "红头盔", .memo = "弹射"},
              .attacks = kSwordAttacks, .shotForm = ShotForm::Bouncing},
};
// clang-format on

} // namespace

// A row can name two shots. In Hero_YueWei an attack starts a bouncing shot after 0.15 s, while a
// direct call of `Shoot` fires at once from the feet, because `shoot` overrides `shotForm` there.
// HeroS_YueQi bounces too but sets no `shoot`, so its `Shoot` falls back to the shared one. Rows
// with `ShotStep::None` send no shot from `AfterAttack`, whatever their `shotForm`.
std::span<const RosterRow> otherHeroRows()
{
    // The span views the static table without copying it. The array's size is deduced from its
    // rows, so a new row needs no count changed here.
    return kRows;
}

} // namespace zorvak
