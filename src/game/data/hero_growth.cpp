/*
 * Answers what a hero level brings: the cost of levelling up, the skill cards with their levels,
 * and the texts that describe each level. The work is driven by constant tables keyed by hero name
 * or by level, and no function changes them. A hero name first leads to its skill names;
 * loadHeroSkills turns those into cards at levels taken from the step tables, while
 * levelDescriptions combines them and their nicknames with text rows built from small pieces.
 * Wording and steps are separate data, so changing a skill step does not change the text about it.
 */
#include "game/data/hero_growth.h"

#include "game/core/catalogue/card_catalogue.h"
#include "game/data/item_catalogue.h"
#include "platform/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace zorvak {

namespace {

// The skills of one hero by card name. An empty `skill2` means a single skill, which leaves out
// the second card and all level texts. A name entered here must have a card model, because
// loadHeroSkills and levelDescriptions use the result of findCardModel directly.
struct SkillRow {
    std::string_view hero;
    std::string_view skill1;
    std::string_view skill2 = "";
};

// clang-format off
constexpr std::array skillRows = {
    SkillRow{.hero = "Hero_001", .skill1 = "反击", .skill2 = "刚毅"},
    SkillRow{.hero = "Hero_002", .skill1 = "旋风斩", .skill2 = "传送"},
    SkillRow{.hero = "Hero_003", .skill1 = "治疗", .skill2 = "吹风"},
    SkillRow{.hero = "Hero_004", .skill1 = "弹弹乐", .skill2 = "暗夜之刃"},
    SkillRow{.hero = "Hero_005", .skill1 = "火焰冲击", .skill2 = "火圈"},
    SkillRow{.hero = "Hero_006", .skill1 = "野蛮冲撞", .skill2 = "白牛击退"},
    SkillRow{.hero = "Hero_007", .skill1 = "缠绕水洼", .skill2 = "毒爆喷射"},
    SkillRow{.hero = "Hero_008", .skill1 = "雷击", .skill2 = "护盾"},
    SkillRow{.hero = "Hero_009", .skill1 = "白牛击退", .skill2 = "狙击箭"},
    SkillRow{.hero = "Hero_010", .skill1 = "陷阱", .skill2 = "串串香"},
    SkillRow{.hero = "Hero_011", .skill1 = "燃烧路径", .skill2 = "刚毅"},
    SkillRow{.hero = "Hero_014", .skill1 = "隐匿", .skill2 = "传送"},
    SkillRow{.hero = "鹿头人", .skill1 = "缠绕水洼", .skill2 = "刚毅"},
    SkillRow{.hero = "绿爪", .skill1 = "吹风", .skill2 = "陷阱"},
    SkillRow{.hero = "红毛剑客", .skill1 = "地裂波", .skill2 = "召唤豪猪"},
    SkillRow{.hero = "黑皮野猪", .skill1 = "野蛮冲撞", .skill2 = "召唤豪猪"},
    SkillRow{.hero = "羽毛印第安", .skill1 = "陷阱", .skill2 = "串串香"},
    SkillRow{.hero = "小红帽", .skill1 = "召唤小熊", .skill2 = "火圈"},
    SkillRow{.hero = "白忍者", .skill1 = "旋风斩", .skill2 = "传送"},
    SkillRow{.hero = "木乃伊", .skill1 = "弹弹乐", .skill2 = "毒爆喷射"},
    SkillRow{.hero = "月骑", .skill1 = "护盾"},
    SkillRow{.hero = "美杜莎", .skill1 = "暗夜之刃"},
    SkillRow{.hero = "骷髅王", .skill1 = "燃烧路径"},
    SkillRow{.hero = "白牛", .skill1 = "野蛮冲撞"},
    SkillRow{.hero = "猛犸", .skill1 = "巨力冲刺"},
    SkillRow{.hero = "FM苍鹰", .skill1 = "陷阱"},
    SkillRow{.hero = "FM小法师", .skill1 = "雷击"},
    SkillRow{.hero = "FM冰棘兽", .skill1 = "野蛮冲撞"},
    SkillRow{.hero = "FM白虎", .skill1 = "暗夜之刃"},
    SkillRow{.hero = "FM红恶魔", .skill1 = "火焰冲击"},
    SkillRow{.hero = "FM骷髅", .skill1 = "火焰冲击"},
};
// clang-format on

/// A card level that a hero level reaches: the first row whose hero level is reached, best first.
struct CardLevelStep {
    // Lowest hero level at which `cardLv` applies.
    int heroLv;
    int cardLv;
};

// Highest step first, since cardLevelAt stops at the first one reached. In ascending order hero
// level 12 would match the step at 4 and give card level 2 instead of 3.
constexpr std::array<CardLevelStep, 2> skill1Steps = {{{.heroLv = 10, .cardLv = 3}, {.heroLv = 4, .cardLv = 2}}};
// Unlike the first skill, this one opens at hero level 2; below that its level is
// `lockedSkillLevel`.
constexpr std::array<CardLevelStep, 3> skill2Steps = {
    {{.heroLv = 14, .cardLv = 3}, {.heroLv = 8, .cardLv = 2}, {.heroLv = 2, .cardLv = 1}}};
// Level of the first skill before hero level 4, so that skill has no locked stage.
constexpr int skill1Floor = 1;
// Level of the first skill of a squad hero, whatever the hero level is.
constexpr int squadCardLevel = 0;
constexpr std::string_view squadMark = "FM";

// Cost at level 1; each further level multiplies it by `energyGrowth`.
constexpr double energyBase = 100;
constexpr double energyGrowth = 1.5;

/// Upgrade scrolls: from a hero level on, the level plus an extra, or a flat count.
struct ScrollBand {
    // Inclusive lower end; the band runs up to the next higher `fromLv`.
    int fromLv;
    int extra;
};
// Highest band first, because the first one reached is taken. The count jumps at each edge: level
// 9 needs 9 + 5 = 14, level 10 needs 10 + 10 = 20.
constexpr std::array<ScrollBand, 4> scrollBands = {
    {{.fromLv = 20, .extra = 15}, {.fromLv = 10, .extra = 10}, {.fromLv = 5, .extra = 5}, {.fromLv = 0, .extra = 0}}};
// From this level on the count is flat, and this is checked before the bands: level 29 needs 29 +
// 15 = 44 scrolls, level 30 needs 100.
constexpr int scrollCapLv = 30;
constexpr int scrollCap = 100;

// One exact level and its cost. Rows are matched by equality, so their order is free, unlike that
// of the step and band tables above.
struct ShardStep {
    int lv;
    int shards;
};
// clang-format off
constexpr std::array<ShardStep, 4> shardSteps = {{
    {.lv = 0, .shards = 10},
    {.lv = 5, .shards = 5},
    {.lv = 10, .shards = 10},
    {.lv = 15, .shards = 15},
}};
// clang-format on

// Level-up texts. A row is a list of pieces: plain text, the links or names of the two skills, a talent or relic link.
enum class Piece { Text, S1, S2, C1, C2, Q, Talent, Relic };

// One piece of a text row. What `text` holds depends on `piece`: the wording itself, a talent name
// or a relic id. The skill pieces and the placeholder leave it empty.
struct Part {
    Piece piece;
    std::string_view text = "";
};

// The text of one level as pieces in reading order. `hero` is empty in the rows shared by a
// family, which are picked by family instead of by name.
struct DescriptionRow {
    std::string_view hero;
    int level;
    std::vector<Part> parts;
};

/// The rows every hero of a family shares: the numbered heroes, and the named heroes of the older roster.
enum class Family { Numbered, Named };

// Ties a hero to its shared rows. A hero missing here gets no level texts even when it has two
// skills; 鹿头人 is such a case.
struct HeroFamily {
    std::string_view hero;
    Family family;
};

// A part only views its text, so pass literals or other text that lives as long as the tables.
constexpr Part t(std::string_view text)
{
    return {Piece::Text, text};
}
// The skill pieces carry no name: the same piece becomes a different link for each hero when
// pieceText fills it from SkillCards.
constexpr Part s1 = {Piece::S1};
constexpr Part s2 = {Piece::S2};
// A coloured nickname without a link, used in the rows of the named heroes where the numbered ones
// use `s1` and `s2`.
constexpr Part c1 = {Piece::C1};
constexpr Part c2 = {Piece::C2};
constexpr Part q = {Piece::Q};
// The name serves both as link id and as visible text.
constexpr Part talent(std::string_view name)
{
    return {Piece::Talent, name};
}
// Holds the item id; the visible name is looked up when the text is built.
constexpr Part relic(std::string_view id)
{
    return {Piece::Relic, id};
}
// Lead-in that a row follows with the skill piece it is about, as in `pool, s1`.
constexpr Part pool = t("自由技能卡池加入");

// Level 2 is also where skill2Steps first gives the second skill a card level, so the two have to
// move together.
const std::vector<DescriptionRow> numberedCommon = {{"", 2, {t("解锁"), s2, t("技能")}}};
const std::vector<DescriptionRow> namedCommon = {{"", 3, {t("解锁"), c2, t("技能")}},
                                                 {"", 12, {t("解锁"), q, t("大招")}}};

// clang-format off
const std::array<HeroFamily, 18> heroFamilies = {{
    HeroFamily{.hero = "Hero_001", .family = Family::Numbered},
    HeroFamily{.hero = "Hero_002", .family = Family::Numbered},
    HeroFamily{.hero = "Hero_003", .family = Family::Numbered},
    HeroFamily{.hero = "Hero_004", .family = Family::Numbered},
    HeroFamily{.hero = "Hero_005", .family = Family::Numbered},
    HeroFamily{.hero = "Hero_006", .family = Family::Numbered},
    HeroFamily{.hero = "Hero_007", .family = Family::Numbered},
    HeroFamily{.hero = "Hero_008", .family = Family::Numbered},
    HeroFamily{.hero = "Hero_009", .family = Family::Numbered},
    HeroFamily{.hero = "Hero_010", .family = Family::Numbered},
    HeroFamily{.hero = "Hero_011", .family = Family::Numbered},
    HeroFamily{.hero = "Hero_014", .family = Family::Numbered},
    HeroFamily{.hero = "红毛剑客", .family = Family::Named},
    HeroFamily{.hero = "绿爪", .family = Family::Named},
    HeroFamily{.hero = "白忍者", .family = Family::Named},
    HeroFamily{.hero = "小红帽", .family = Family::Named},
    HeroFamily{.hero = "羽毛印第安", .family = Family::Named},
    HeroFamily{.hero = "木乃伊", .family = Family::Named},
}};

// Rows of one hero may stand in any order, since levelDescriptions sorts them by level. The
// figures are plain wording and are not computed from anything. For the numbered heroes the
// upgrade rows at 4 and 10 (`s1`) and at 8 and 14 (`s2`) mirror skill1Steps and skill2Steps, so a
// moved step needs its rows moved as well. `hero` must equal the name in heroFamilies exactly, or
// the row is not picked up.
const std::vector<DescriptionRow> descriptionRows = {
    DescriptionRow{.hero = "Hero_001", .level = 4, .parts = {s1, t("反击数+1,伤害+50")}},
    DescriptionRow{.hero = "Hero_001", .level = 6, .parts = {t("解锁1层天赋"), talent("龙之血脉"), t(" 解锁"), talent("逃跑")}},
    DescriptionRow{.hero = "Hero_001", .level = 7, .parts = {pool, s1}},
    DescriptionRow{.hero = "Hero_001", .level = 8, .parts = {s2, t("血量+200")}},
    DescriptionRow{.hero = "Hero_001", .level = 10, .parts = {s1, t("反击数+1,伤害+50")}},
    DescriptionRow{.hero = "Hero_001", .level = 11, .parts = {t("成长:生命50->80,攻击15->20")}},
    DescriptionRow{.hero = "Hero_001", .level = 12, .parts = {t("攻速1.8秒->1.6秒")}},
    DescriptionRow{.hero = "Hero_001", .level = 14, .parts = {s2, t("血量+300")}},
    DescriptionRow{.hero = "Hero_001", .level = 16, .parts = {t("???")}},
    DescriptionRow{.hero = "Hero_001", .level = 18, .parts = {t("???")}},
    DescriptionRow{.hero = "Hero_002", .level = 4, .parts = {s1, t("时间+1s,秒伤+90")}},
    DescriptionRow{.hero = "Hero_002", .level = 6, .parts = {t("解锁1层天赋"), talent("刺客信条")}},
    DescriptionRow{.hero = "Hero_002", .level = 7, .parts = {pool, s2}},
    DescriptionRow{.hero = "Hero_002", .level = 8, .parts = {s2, t("护盾+150")}},
    DescriptionRow{.hero = "Hero_002", .level = 10, .parts = {s1, t("时间+1s,秒伤+120")}},
    DescriptionRow{.hero = "Hero_002", .level = 11, .parts = {t("成长:生命52->80,攻击16->28")}},
    DescriptionRow{.hero = "Hero_002", .level = 12, .parts = {t("攻速1.7秒->1.4秒")}},
    DescriptionRow{.hero = "Hero_002", .level = 14, .parts = {s2, t("护盾+150,2秒无视效果")}},
    DescriptionRow{.hero = "Hero_002", .level = 15, .parts = {t("解锁1级天赋[???]")}},
    DescriptionRow{.hero = "Hero_002", .level = 18, .parts = {t("解锁1级天赋[???]")}},
    DescriptionRow{.hero = "Hero_003", .level = 4, .parts = {s1, t("治疗+150")}},
    DescriptionRow{.hero = "Hero_003", .level = 5, .parts = {t("解锁遗物"), relic("治疗加护盾")}},
    DescriptionRow{.hero = "Hero_003", .level = 6, .parts = {t("解锁1层天赋"), talent("远程治疗")}},
    DescriptionRow{.hero = "Hero_003", .level = 8, .parts = {s2, t("伤害+100,晕眩1.5f")}},
    DescriptionRow{.hero = "Hero_003", .level = 9, .parts = {pool, s1}},
    DescriptionRow{.hero = "Hero_003", .level = 10, .parts = {s1, t("治疗+200, CD-2秒")}},
    DescriptionRow{.hero = "Hero_003", .level = 11, .parts = {t("成长:生命36->60,攻击13->20")}},
    DescriptionRow{.hero = "Hero_003", .level = 12, .parts = {t("攻速1.8秒->1.6秒")}},
    DescriptionRow{.hero = "Hero_003", .level = 14, .parts = {s2, t("伤害+200,晕眩3f")}},
    DescriptionRow{.hero = "Hero_003", .level = 16, .parts = {t("???")}},
    DescriptionRow{.hero = "Hero_003", .level = 18, .parts = {t("???")}},
    DescriptionRow{.hero = "Hero_004", .level = 4, .parts = {s1, t("次数+2, 伤害+30")}},
    DescriptionRow{.hero = "Hero_004", .level = 6, .parts = {t("解锁遗物"), relic("暗夜之刃三支箭")}},
    DescriptionRow{.hero = "Hero_004", .level = 7, .parts = {pool, s2}},
    DescriptionRow{.hero = "Hero_004", .level = 8, .parts = {s2, t("最大伤害+120")}},
    DescriptionRow{.hero = "Hero_004", .level = 10, .parts = {s1, t("次数+2, 伤害+30")}},
    DescriptionRow{.hero = "Hero_004", .level = 11, .parts = {t("成长:生命36->55,攻击13->18")}},
    DescriptionRow{.hero = "Hero_004", .level = 12, .parts = {t("攻速1.8秒->1.6秒")}},
    DescriptionRow{.hero = "Hero_004", .level = 14, .parts = {s2, t("最大伤害+340,最大晕眩+1s")}},
    DescriptionRow{.hero = "Hero_004", .level = 16, .parts = {t("???")}},
    DescriptionRow{.hero = "Hero_004", .level = 18, .parts = {t("???")}},
    DescriptionRow{.hero = "Hero_005", .level = 4, .parts = {s1, t("伤害+120,冷却-2s")}},
    DescriptionRow{.hero = "Hero_005", .level = 7, .parts = {pool, s2}},
    DescriptionRow{.hero = "Hero_005", .level = 8, .parts = {s2, t("伤害+90,冷却-2s")}},
    DescriptionRow{.hero = "Hero_005", .level = 10, .parts = {s1, t("伤害+240,冷却-2")}},
    DescriptionRow{.hero = "Hero_005", .level = 11, .parts = {t("成长:生命45->60,攻击17->22")}},
    DescriptionRow{.hero = "Hero_005", .level = 12, .parts = {t("攻速1.7秒->1.5秒")}},
    DescriptionRow{.hero = "Hero_005", .level = 14, .parts = {s2, t("伤害+90,冷却-2s,晕眩+1s")}},
    DescriptionRow{.hero = "Hero_005", .level = 16, .parts = {t("???")}},
    DescriptionRow{.hero = "Hero_005", .level = 18, .parts = {t("???")}},
    DescriptionRow{.hero = "Hero_006", .level = 4, .parts = {s1, t("伤害倍数2->2.5, 冷却-2s")}},
    DescriptionRow{.hero = "Hero_006", .level = 6, .parts = {t("解锁"), talent("逃跑")}},
    DescriptionRow{.hero = "Hero_006", .level = 8, .parts = {s2, t("伤害+100")}},
    DescriptionRow{.hero = "Hero_006", .level = 9, .parts = {pool, s2}},
    DescriptionRow{.hero = "Hero_006", .level = 10, .parts = {s1, t("伤害倍数2.5->3")}},
    DescriptionRow{.hero = "Hero_006", .level = 11, .parts = {t("成长:生命36->55,攻击13->18")}},
    DescriptionRow{.hero = "Hero_006", .level = 12, .parts = {t("攻速1.8秒->1.6秒")}},
    DescriptionRow{.hero = "Hero_006", .level = 13, .parts = {t("解锁遗物"), relic("野蛮冲撞金身")}},
    DescriptionRow{.hero = "Hero_006", .level = 14, .parts = {s2, t("伤害+100")}},
    DescriptionRow{.hero = "Hero_006", .level = 16, .parts = {t("???")}},
    DescriptionRow{.hero = "Hero_006", .level = 18, .parts = {t("???")}},
    DescriptionRow{.hero = "Hero_007", .level = 4, .parts = {s1, t("伤害+100,缠绕+0.5s")}},
    DescriptionRow{.hero = "Hero_007", .level = 7, .parts = {pool, s2}},
    DescriptionRow{.hero = "Hero_007", .level = 8, .parts = {s2, t("每段伤害+50")}},
    DescriptionRow{.hero = "Hero_007", .level = 10, .parts = {s1, t("伤害+100,缠绕+0.5s")}},
    DescriptionRow{.hero = "Hero_007", .level = 11, .parts = {t("成长:生命36->65,攻击13->18")}},
    DescriptionRow{.hero = "Hero_007", .level = 12, .parts = {t("攻速1.7秒->1.5秒")}},
    DescriptionRow{.hero = "Hero_007", .level = 14, .parts = {s2, t("每段伤害+60")}},
    DescriptionRow{.hero = "Hero_007", .level = 16, .parts = {t("???")}},
    DescriptionRow{.hero = "Hero_007", .level = 18, .parts = {t("???")}},
    DescriptionRow{.hero = "Hero_008", .level = 4, .parts = {s1, t("伤害+180, 冷却-1s")}},
    DescriptionRow{.hero = "Hero_008", .level = 6, .parts = {t("解锁"), talent("逃跑")}},
    DescriptionRow{.hero = "Hero_008", .level = 8, .parts = {s2, t("护盾+200")}},
    DescriptionRow{.hero = "Hero_008", .level = 9, .parts = {pool, s2}},
    DescriptionRow{.hero = "Hero_008", .level = 10, .parts = {s1, t("伤害+180, 冷却-1s")}},
    DescriptionRow{.hero = "Hero_008", .level = 11, .parts = {t("成长:生命36->55,攻击13->18")}},
    DescriptionRow{.hero = "Hero_008", .level = 12, .parts = {t("攻速1.8秒->1.6秒")}},
    DescriptionRow{.hero = "Hero_008", .level = 14, .parts = {s2, t("护盾+250,开场护盾+200")}},
    DescriptionRow{.hero = "Hero_009", .level = 4, .parts = {s1, t("伤害+100")}},
    DescriptionRow{.hero = "Hero_009", .level = 6, .parts = {t("解锁1层天赋"), talent("远程射击"), t(" ")}},
    DescriptionRow{.hero = "Hero_009", .level = 8, .parts = {s2, t("伤害+120, 冷却-2s")}},
    DescriptionRow{.hero = "Hero_009", .level = 9, .parts = {pool, s2}},
    DescriptionRow{.hero = "Hero_009", .level = 10, .parts = {s1, t("伤害+100,概率+5%")}},
    DescriptionRow{.hero = "Hero_009", .level = 11, .parts = {t("成长:生命42->60,攻击18->23")}},
    DescriptionRow{.hero = "Hero_009", .level = 12, .parts = {t("攻速1.6秒->1.4秒")}},
    DescriptionRow{.hero = "Hero_009", .level = 13, .parts = {t("解锁2层天赋"), talent("超远射击"), t(" ")}},
    DescriptionRow{.hero = "Hero_009", .level = 14, .parts = {s2, t("伤害+120, 晕眩+2s")}},
    DescriptionRow{.hero = "Hero_009", .level = 16, .parts = {t("???")}},
    DescriptionRow{.hero = "Hero_009", .level = 18, .parts = {t("???")}},
    DescriptionRow{.hero = "Hero_010", .level = 4, .parts = {s1, t("伤害+120, 数量+3")}},
    DescriptionRow{.hero = "Hero_010", .level = 8, .parts = {s2, t("护盾+150")}},
    DescriptionRow{.hero = "Hero_010", .level = 9, .parts = {pool, s2}},
    DescriptionRow{.hero = "Hero_010", .level = 10, .parts = {s1, t("伤害+120, 数量+3")}},
    DescriptionRow{.hero = "Hero_010", .level = 11, .parts = {t("成长:生命33->50,攻击12->17")}},
    DescriptionRow{.hero = "Hero_010", .level = 12, .parts = {t("攻速1.7秒->1.5秒")}},
    DescriptionRow{.hero = "Hero_010", .level = 14, .parts = {s2, t("护盾+150,2秒无视效果")}},
    DescriptionRow{.hero = "Hero_010", .level = 16, .parts = {t("???")}},
    DescriptionRow{.hero = "Hero_010", .level = 18, .parts = {t("???")}},
    DescriptionRow{.hero = "Hero_011", .level = 4, .parts = {s1, t("秒伤+40, 时间+1s")}},
    DescriptionRow{.hero = "Hero_011", .level = 8, .parts = {s2, t("血量+200")}},
    DescriptionRow{.hero = "Hero_011", .level = 9, .parts = {pool, s1}},
    DescriptionRow{.hero = "Hero_011", .level = 10, .parts = {s1, t("秒伤+70, 时间+1s")}},
    DescriptionRow{.hero = "Hero_011", .level = 11, .parts = {t("成长:生命33->50,攻击12->17")}},
    DescriptionRow{.hero = "Hero_011", .level = 12, .parts = {t("攻速1.7秒->1.5秒")}},
    DescriptionRow{.hero = "Hero_011", .level = 14, .parts = {s2, t("血量+300")}},
    DescriptionRow{.hero = "Hero_011", .level = 16, .parts = {t("???")}},
    DescriptionRow{.hero = "Hero_011", .level = 18, .parts = {t("???")}},
    DescriptionRow{.hero = "Hero_014", .level = 3, .parts = {t("解锁1层天赋"), talent("背刺")}},
    DescriptionRow{.hero = "Hero_014", .level = 4, .parts = {s1, t("时间+1s")}},
    DescriptionRow{.hero = "Hero_014", .level = 8, .parts = {s2, t("血量+200")}},
    DescriptionRow{.hero = "Hero_014", .level = 9, .parts = {pool, s1}},
    DescriptionRow{.hero = "Hero_014", .level = 10, .parts = {s1, t("时间+1.5s")}},
    DescriptionRow{.hero = "Hero_014", .level = 11, .parts = {t("成长:生命52->70,攻击12->18")}},
    DescriptionRow{.hero = "Hero_014", .level = 12, .parts = {t("攻速1.3秒->1.1秒")}},
    DescriptionRow{.hero = "Hero_014", .level = 14, .parts = {s2, t("血量+300")}},
    DescriptionRow{.hero = "Hero_014", .level = 16, .parts = {t("???")}},
    DescriptionRow{.hero = "Hero_014", .level = 18, .parts = {t("???")}},
    DescriptionRow{.hero = "红毛剑客", .level = 6, .parts = {c1, t("数量+1,伤害+50")}},
    DescriptionRow{.hero = "红毛剑客", .level = 9, .parts = {c2, t("时间+1s")}},
    DescriptionRow{.hero = "红毛剑客", .level = 10, .parts = {c1, t("伤害+80")}},
    DescriptionRow{.hero = "红毛剑客", .level = 11, .parts = {c2, t("额外20%物理免疫")}},
    DescriptionRow{.hero = "红毛剑客", .level = 15, .parts = {t("解锁1级天赋[龙之血脉]")}},
    DescriptionRow{.hero = "红毛剑客", .level = 18, .parts = {t("解锁1级天赋[尖刺外壳]")}},
    DescriptionRow{.hero = "绿爪", .level = 6, .parts = {c1, t("晕眩+2s")}},
    DescriptionRow{.hero = "绿爪", .level = 9, .parts = {c2, t("数量+4,伤害+100")}},
    DescriptionRow{.hero = "绿爪", .level = 10, .parts = {c1, t("伤害+280")}},
    DescriptionRow{.hero = "绿爪", .level = 11, .parts = {c2, t("数量+4,伤害+100")}},
    DescriptionRow{.hero = "绿爪", .level = 15, .parts = {t("解锁1级天赋["), q, t("]")}},
    DescriptionRow{.hero = "绿爪", .level = 18, .parts = {t("解锁1级天赋["), q, t("]")}},
    DescriptionRow{.hero = "白忍者", .level = 6, .parts = {c1, t("时间+1s,秒伤+90")}},
    DescriptionRow{.hero = "白忍者", .level = 9, .parts = {c2, t("护盾150,2秒无视效果")}},
    DescriptionRow{.hero = "白忍者", .level = 10, .parts = {c1, t("时间+1s,秒伤+120")}},
    DescriptionRow{.hero = "白忍者", .level = 11, .parts = {c2, t("护盾150,周围3秒沉默")}},
    DescriptionRow{.hero = "白忍者", .level = 15, .parts = {t("解锁1级天赋[???]")}},
    DescriptionRow{.hero = "白忍者", .level = 18, .parts = {t("解锁1级天赋[???]")}},
    DescriptionRow{.hero = "小红帽", .level = 6, .parts = {c1, t("小熊生命2200,2级震退")}},
    DescriptionRow{.hero = "小红帽", .level = 9, .parts = {c2, t("时间+0.5s,伤害+90")}},
    DescriptionRow{.hero = "小红帽", .level = 10, .parts = {c1, t("小熊生命5000 3级震退")}},
    DescriptionRow{.hero = "小红帽", .level = 11, .parts = {c2, t("时间+0.5s,伤害+90")}},
    DescriptionRow{.hero = "小红帽", .level = 15, .parts = {t("解锁1级天赋[???]")}},
    DescriptionRow{.hero = "小红帽", .level = 18, .parts = {t("解锁1级天赋[???]")}},
    DescriptionRow{.hero = "羽毛印第安", .level = 6, .parts = {c1, t("数量+4,伤害+120")}},
    DescriptionRow{.hero = "羽毛印第安", .level = 9, .parts = {c2, t("CD-2秒,伤害+150")}},
    DescriptionRow{.hero = "羽毛印第安", .level = 10, .parts = {c1, t("数量+4,伤害+120")}},
    DescriptionRow{.hero = "羽毛印第安", .level = 11, .parts = {c2, t("CD-2秒,伤害+150")}},
    DescriptionRow{.hero = "羽毛印第安", .level = 15, .parts = {t("解锁1级天赋[???]")}},
    DescriptionRow{.hero = "羽毛印第安", .level = 18, .parts = {t("解锁1级天赋[???]")}},
    DescriptionRow{.hero = "木乃伊", .level = 6, .parts = {c1, t("弹射次数+2,伤害+30")}},
    DescriptionRow{.hero = "木乃伊", .level = 9, .parts = {c2, t("每次伤害+50")}},
    DescriptionRow{.hero = "木乃伊", .level = 10, .parts = {c1, t("弹射次数+2,伤害+30,晕眩+0.5秒")}},
    DescriptionRow{.hero = "木乃伊", .level = 11, .parts = {c2, t("每次伤害+100")}},
    DescriptionRow{.hero = "木乃伊", .level = 15, .parts = {t("解锁1级天赋[???]")}},
    DescriptionRow{.hero = "木乃伊", .level = 18, .parts = {t("解锁1级天赋[???]")}},
};
// clang-format on

const SkillRow* skillRowOf(std::string_view heroName)
{
    // Matches the whole name exactly. The pointer leads into a constant table and so stays valid
    // for the whole run; null means that no skills are listed for the hero.
    auto row = std::ranges::find(skillRows, heroName, &SkillRow::hero);
    return row == skillRows.end() ? nullptr : &*row;
}

// Returns the card level of the first step reached, or `below` when none is. The steps must run
// from the highest hero level down. With skill1Steps, hero level 9 misses 10, reaches 4 and gives
// 2. `N` lets the two step tables differ in length.
template <std::size_t N>
int cardLevelAt(const std::array<CardLevelStep, N>& steps, int heroLv, int below)
{
    for (const auto& step : steps) {
        if (heroLv >= step.heroLv)
            return step.cardLv;
    }
    return below;
}

bool isSquad(std::string_view heroName)
{
    // The mark counts anywhere in the name, not only at its start, so a new hero whose name
    // contains it is treated as squad too.
    return heroName.find(squadMark) != std::string_view::npos;
}

// The link id is built from the card name and the visible part from the nickname, so a changed
// nickname leaves the link target as it is.
std::string skillLink(std::string_view skill, std::string_view nickName)
{
    return fmt::format("<link=技能|{}><color=#34DBFF>[{}]</color></link>", skill, nickName);
}

// Same colour and brackets as a skill link, but without the link around it.
std::string colouredName(std::string_view nickName)
{
    return fmt::format("<color=#34DBFF>[{}]</color>", nickName);
}

// Serves talents and relics alike: a relic's link carries the 天赋 prefix too, with the item id
// behind it.
std::string talentLink(std::string_view id, std::string_view name)
{
    return fmt::format("<link=天赋|{}><color=#34DBFF>[{}]</color></link>", id, name);
}

// What the skill pieces need for one hero, gathered once and shared by all its rows. The skill
// names go into the link ids, the nicknames into the visible text.
struct SkillCards {
    std::string skill1;
    std::string skill2;
    std::string nick1;
    std::string nick2;
};

// Expands one piece to its final text. Only the relic case consults a catalogue; the others use
// just the part and `cards`.
std::string pieceText(const Part& part, const SkillCards& cards)
{
    switch (part.piece) {
    case Piece::Text:
        return std::string(part.text);
    case Piece::S1:
        return skillLink(cards.skill1, cards.nick1);
    case Piece::S2:
        return skillLink(cards.skill2, cards.nick2);
    case Piece::C1:
        return colouredName(cards.nick1);
    case Piece::C2:
        return colouredName(cards.nick2);
    case Piece::Q:
        return colouredName("???");
    case Piece::Talent:
        return talentLink(part.text, part.text);
    case Piece::Relic: {
        // Kept in a local because talentLink gets only a view of the name. The result is a new
        // string, so it does not depend on the item afterwards.
        auto item = findItem(part.text);
        // A relic id without an item shows the id itself, so the sentence still has a name in it.
        return talentLink(part.text, item ? std::string_view(item->name) : part.text);
    }
    }
    // Reached only with a value outside the enum, as each enumerator returns above.
    return {};
}

LevelDescription descriptionOf(const DescriptionRow& row, const SkillCards& cards)
{
    LevelDescription description{.Level = row.level, .Description = {}};
    // Pieces are joined as they stand, so a gap has to be part of the text, like the leading space
    // of " 解锁" in the level 6 row of Hero_001.
    for (const auto& part : row.parts)
        description.Description += pieceText(part, cards);
    return description;
}

} // namespace

// Energy for the level-up from `curLv`: 100 * 1.5^(curLv - 1), rounded to a whole number. Levels 1
// to 4 give 100, 150, 225 and 338; zero and negative levels cost nothing.
int heroLevelUpEnergy(int curLv)
{
    if (curLv <= 0)
        return 0;
    double energy = energyBase;
    constexpr double most = std::numeric_limits<int>::max();
    // Stops as soon as the int range is passed, which first happens at level 43, so a huge level
    // neither loops for long nor grows to infinity.
    for (int level = 1; level < curLv && energy < most; ++level)
        energy *= energyGrowth;
    // In the default rounding mode a half goes to the even neighbour: level 4 is exactly 337.5 and
    // becomes 338.
    double rounded = std::nearbyint(energy);
    // The comparison has to come before the cast, because converting a double beyond the int range
    // is undefined; such levels cost the largest int.
    return rounded >= most ? std::numeric_limits<int>::max() : static_cast<int>(rounded);
}

// Scrolls for the level-up from `curLv`: the level itself plus the extra of its band, until the
// flat count takes over. Level 20 gives 20 + 15 = 35, level 3 gives 3.
int heroLevelUpScrolls(int curLv)
{
    if (curLv >= scrollCapLv)
        return scrollCap;
    for (const auto& band : scrollBands) {
        if (curLv >= band.fromLv)
            return curLv + band.extra;
    }
    // Only a negative level gets here, since the last band starts at 0; it costs 0.
    return std::max(curLv, 0);
}

int heroLevelUpShards(int curLv)
{
    // Looks for the level itself, not for a range: 5 gives 5 shards, 7 gives 0, and so does any
    // level above 15.
    auto step = std::ranges::find(shardSteps, curLv, &ShardStep::lv);
    return step == shardSteps.end() ? 0 : step->shards;
}

// Copies the table's views into strings the caller owns. An unknown hero yields three empty names,
// which the callers below take as having no skills; `skill3` is empty for every hero.
HeroSkillNames heroSkillNames(std::string_view heroName)
{
    const SkillRow* row = skillRowOf(heroName);
    if (!row)
        return {};
    return {.skill1 = std::string(row->skill1), .skill2 = std::string(row->skill2), .skill3 = {}};
}

// Card levels of the first and second skill. Hero level 1 gives 1 and `lockedSkillLevel`, level 8
// gives 2 and 2, level 14 gives 3 and 3. For a squad hero the first is fixed at 0 while the second
// still follows the steps. The second is returned even for a hero with a single skill, so callers
// go by the skill name.
std::pair<int, int> heroSkillLevels(std::string_view heroName, int heroLv)
{
    int first = isSquad(heroName) ? squadCardLevel : cardLevelAt(skill1Steps, heroLv, skill1Floor);
    int second = cardLevelAt(skill2Steps, heroLv, lockedSkillLevel);
    return {first, second};
}

// Rebuilds the skill cards of a hero from its name. Without a given level, hero level 1 is
// assumed; no level is read from the model. A hero without a skill row ends up with an empty list.
void loadHeroSkills(HeroModel& hero, std::optional<int> heroLv)
{
    // Cleared first so that a repeated call replaces the cards instead of adding them a second
    // time.
    hero.HeroSkillList.clear();
    logInfo("LoadHeroSkill heroName {}", hero.HeroName);
    auto names = heroSkillNames(hero.HeroName);
    logInfo("skill: {} - {}- {}", hero.HeroName, names.skill1, names.skill2);
    auto [level1, level2] = heroSkillLevels(hero.HeroName, heroLv.value_or(1));
    // The first skill is added before the second, so the position in the list tells which skill a
    // card is.
    if (!names.skill1.empty()) {
        if (isSquad(hero.HeroName))
            logInfo("111111");
        hero.HeroSkillList.push_back(findCardModel(names.skill1)->ToSkillCard(level1));
    }
    // A second skill that is still locked is added too, at `lockedSkillLevel`; only an empty name
    // leaves the card out.
    if (!names.skill2.empty()) {
        logInfo(" scm2.CardLv  {}", level2);
        hero.HeroSkillList.push_back(findCardModel(names.skill2)->ToSkillCard(level2));
    }
}

// The level texts of a hero, lowest level first: the shared rows of its family and its own, with
// the skill pieces filled in. The strings are built anew on each call, so a caller may change its
// list freely.
std::vector<LevelDescription> levelDescriptions(std::string_view heroName)
{
    auto names = heroSkillNames(heroName);
    auto entry = std::ranges::find(heroFamilies, heroName, &HeroFamily::hero);
    // Tested before the cards are looked up, so no empty name reaches findCardModel. A hero with a
    // single skill, such as 月骑, gets an empty list, as does one outside the families.
    if (names.skill1.empty() || names.skill2.empty() || entry == heroFamilies.end())
        return {};
    SkillCards cards{.skill1 = names.skill1,
                     .skill2 = names.skill2,
                     .nick1 = findCardModel(names.skill1)->CardNickName,
                     .nick2 = findCardModel(names.skill2)->CardNickName};
    std::vector<LevelDescription> rows;
    // Goes by the family alone; the empty `hero` of these rows is not compared with anything.
    for (const auto& row : entry->family == Family::Numbered ? numberedCommon : namedCommon)
        rows.push_back(descriptionOf(row, cards));
    // Passes over the whole table, so the rows of a hero need not stand together.
    for (const auto& row : descriptionRows) {
        if (row.hero == heroName)
            rows.push_back(descriptionOf(row, cards));
    }
    // Needed because the shared rows go in ahead of the others: for 绿爪 the list starts 3, 12, 6, 9
    // and becomes 3, 6, 9, 10, 11, 12, 15, 18. Being stable, the sort keeps a shared row before a
    // hero's own row of the same level.
    std::ranges::stable_sort(rows, {}, &LevelDescription::Level);
    return rows;
}

} // namespace zorvak
