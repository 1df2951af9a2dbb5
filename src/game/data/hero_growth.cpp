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

struct SkillRow {
    std::string_view hero;
    std::string_view skill1;
    std::string_view skill2 = "";
};

// clang-format off
constexpr std::array skillRows = {
    SkillRow{"Hero_001", "反击", "刚毅"}, SkillRow{"Hero_002", "旋风斩", "传送"}, SkillRow{"Hero_003", "治疗", "吹风"},
    SkillRow{"Hero_004", "弹弹乐", "暗夜之刃"}, SkillRow{"Hero_005", "火焰冲击", "火圈"}, SkillRow{"Hero_006", "野蛮冲撞", "白牛击退"},
    SkillRow{"Hero_007", "缠绕水洼", "毒爆喷射"}, SkillRow{"Hero_008", "雷击", "护盾"}, SkillRow{"Hero_009", "白牛击退", "狙击箭"},
    SkillRow{"Hero_010", "陷阱", "串串香"}, SkillRow{"Hero_011", "燃烧路径", "刚毅"}, SkillRow{"Hero_014", "隐匿", "传送"},
    SkillRow{"鹿头人", "缠绕水洼", "刚毅"}, SkillRow{"绿爪", "吹风", "陷阱"}, SkillRow{"红毛剑客", "地裂波", "召唤豪猪"},
    SkillRow{"黑皮野猪", "野蛮冲撞", "召唤豪猪"}, SkillRow{"羽毛印第安", "陷阱", "串串香"}, SkillRow{"小红帽", "召唤小熊", "火圈"},
    SkillRow{"白忍者", "旋风斩", "传送"}, SkillRow{"木乃伊", "弹弹乐", "毒爆喷射"},
    SkillRow{"月骑", "护盾"}, SkillRow{"美杜莎", "暗夜之刃"}, SkillRow{"骷髅王", "燃烧路径"}, SkillRow{"白牛", "野蛮冲撞"},
    SkillRow{"猛犸", "巨力冲刺"}, SkillRow{"FM苍鹰", "陷阱"}, SkillRow{"FM小法师", "雷击"}, SkillRow{"FM冰棘兽", "野蛮冲撞"},
    SkillRow{"FM白虎", "暗夜之刃"}, SkillRow{"FM红恶魔", "火焰冲击"}, SkillRow{"FM骷髅", "火焰冲击"},
};
// clang-format on

/// A card level that a hero level reaches: the first row whose hero level is reached, best first.
struct CardLevelStep {
    int heroLv;
    int cardLv;
};

constexpr std::array<CardLevelStep, 2> skill1Steps = {{{.heroLv = 10, .cardLv = 3}, {.heroLv = 4, .cardLv = 2}}};
constexpr std::array<CardLevelStep, 3> skill2Steps = {
    {{.heroLv = 14, .cardLv = 3}, {.heroLv = 8, .cardLv = 2}, {.heroLv = 2, .cardLv = 1}}};
constexpr int skill1Floor = 1;
constexpr int squadCardLevel = 0;
constexpr std::string_view squadMark = "FM";

constexpr double energyBase = 100;
constexpr double energyGrowth = 1.5;

/// Upgrade scrolls: from a hero level on, the level plus an extra, or a flat count.
struct ScrollBand {
    int fromLv;
    int extra;
};
constexpr std::array<ScrollBand, 4> scrollBands = {
    {{.fromLv = 20, .extra = 15}, {.fromLv = 10, .extra = 10}, {.fromLv = 5, .extra = 5}, {.fromLv = 0, .extra = 0}}};
constexpr int scrollCapLv = 30;
constexpr int scrollCap = 100;

struct ShardStep {
    int lv;
    int shards;
};
constexpr std::array<ShardStep, 4> shardSteps = {{{0, 10}, {5, 5}, {10, 10}, {15, 15}}};

// Level-up texts. A row is a list of pieces: plain text, the links or names of the two skills, a talent or relic link.
enum class Piece { Text, S1, S2, C1, C2, Q, Talent, Relic };

struct Part {
    Piece piece;
    std::string_view text = "";
};

struct DescriptionRow {
    int level;
    std::vector<Part> parts;
};

enum class Family { Numbered, Named };

struct HeroDescriptions {
    std::string_view hero;
    Family family;
    std::vector<DescriptionRow> rows;
};

constexpr Part t(std::string_view text)
{
    return {Piece::Text, text};
}
constexpr Part s1 = {Piece::S1};
constexpr Part s2 = {Piece::S2};
constexpr Part c1 = {Piece::C1};
constexpr Part c2 = {Piece::C2};
constexpr Part q = {Piece::Q};
constexpr Part talent(std::string_view name)
{
    return {Piece::Talent, name};
}
constexpr Part relic(std::string_view id)
{
    return {Piece::Relic, id};
}
constexpr Part pool = t("自由技能卡池加入");

const std::vector<DescriptionRow> numberedCommon = {{2, {t("解锁"), s2, t("技能")}}};
const std::vector<DescriptionRow> namedCommon = {{3, {t("解锁"), c2, t("技能")}}, {12, {t("解锁"), q, t("大招")}}};

// clang-format off
const std::array<HeroDescriptions, 18> descriptionTable = {{
    {"Hero_001", Family::Numbered, {
        {4, {s1, t("反击数+1,伤害+50")}}, {6, {t("解锁1层天赋"), talent("龙之血脉"), t(" 解锁"), talent("逃跑")}}, {7, {pool, s1}},
        {8, {s2, t("血量+200")}}, {10, {s1, t("反击数+1,伤害+50")}}, {11, {t("成长:生命50->80,攻击15->20")}}, {12, {t("攻速1.8秒->1.6秒")}},
        {14, {s2, t("血量+300")}}, {16, {t("???")}}, {18, {t("???")}}}},
    {"Hero_002", Family::Numbered, {
        {4, {s1, t("时间+1s,秒伤+90")}}, {6, {t("解锁1层天赋"), talent("刺客信条")}}, {7, {pool, s2}}, {8, {s2, t("护盾+150")}},
        {10, {s1, t("时间+1s,秒伤+120")}}, {11, {t("成长:生命52->80,攻击16->28")}}, {12, {t("攻速1.7秒->1.4秒")}},
        {14, {s2, t("护盾+150,2秒无视效果")}}, {15, {t("解锁1级天赋[???]")}}, {18, {t("解锁1级天赋[???]")}}}},
    {"Hero_003", Family::Numbered, {
        {4, {s1, t("治疗+150")}}, {5, {t("解锁遗物"), relic("治疗加护盾")}}, {6, {t("解锁1层天赋"), talent("远程治疗")}},
        {8, {s2, t("伤害+100,晕眩1.5f")}}, {9, {pool, s1}}, {10, {s1, t("治疗+200, CD-2秒")}}, {11, {t("成长:生命36->60,攻击13->20")}},
        {12, {t("攻速1.8秒->1.6秒")}}, {14, {s2, t("伤害+200,晕眩3f")}}, {16, {t("???")}}, {18, {t("???")}}}},
    {"Hero_004", Family::Numbered, {
        {4, {s1, t("次数+2, 伤害+30")}}, {6, {t("解锁遗物"), relic("暗夜之刃三支箭")}}, {7, {pool, s2}}, {8, {s2, t("最大伤害+120")}},
        {10, {s1, t("次数+2, 伤害+30")}}, {11, {t("成长:生命36->55,攻击13->18")}}, {12, {t("攻速1.8秒->1.6秒")}},
        {14, {s2, t("最大伤害+340,最大晕眩+1s")}}, {16, {t("???")}}, {18, {t("???")}}}},
    {"Hero_005", Family::Numbered, {
        {4, {s1, t("伤害+120,冷却-2s")}}, {7, {pool, s2}}, {8, {s2, t("伤害+90,冷却-2s")}}, {10, {s1, t("伤害+240,冷却-2")}},
        {11, {t("成长:生命45->60,攻击17->22")}}, {12, {t("攻速1.7秒->1.5秒")}}, {14, {s2, t("伤害+90,冷却-2s,晕眩+1s")}},
        {16, {t("???")}}, {18, {t("???")}}}},
    {"Hero_006", Family::Numbered, {
        {4, {s1, t("伤害倍数2->2.5, 冷却-2s")}}, {6, {t("解锁"), talent("逃跑")}}, {8, {s2, t("伤害+100")}}, {9, {pool, s2}},
        {10, {s1, t("伤害倍数2.5->3")}}, {11, {t("成长:生命36->55,攻击13->18")}}, {12, {t("攻速1.8秒->1.6秒")}},
        {13, {t("解锁遗物"), relic("野蛮冲撞金身")}}, {14, {s2, t("伤害+100")}}, {16, {t("???")}}, {18, {t("???")}}}},
    {"Hero_007", Family::Numbered, {
        {4, {s1, t("伤害+100,缠绕+0.5s")}}, {7, {pool, s2}}, {8, {s2, t("每段伤害+50")}}, {10, {s1, t("伤害+100,缠绕+0.5s")}},
        {11, {t("成长:生命36->65,攻击13->18")}}, {12, {t("攻速1.7秒->1.5秒")}}, {14, {s2, t("每段伤害+60")}}, {16, {t("???")}}, {18, {t("???")}}}},
    {"Hero_008", Family::Numbered, {
        {4, {s1, t("伤害+180, 冷却-1s")}}, {6, {t("解锁"), talent("逃跑")}}, {8, {s2, t("护盾+200")}}, {9, {pool, s2}},
        {10, {s1, t("伤害+180, 冷却-1s")}}, {11, {t("成长:生命36->55,攻击13->18")}}, {12, {t("攻速1.8秒->1.6秒")}},
        {14, {s2, t("护盾+250,开场护盾+200")}}}},
    {"Hero_009", Family::Numbered, {
        {4, {s1, t("伤害+100")}}, {6, {t("解锁1层天赋"), talent("远程射击"), t(" ")}}, {8, {s2, t("伤害+120, 冷却-2s")}}, {9, {pool, s2}},
        {10, {s1, t("伤害+100,概率+5%")}}, {11, {t("成长:生命42->60,攻击18->23")}}, {12, {t("攻速1.6秒->1.4秒")}},
        {13, {t("解锁2层天赋"), talent("超远射击"), t(" ")}}, {14, {s2, t("伤害+120, 晕眩+2s")}}, {16, {t("???")}}, {18, {t("???")}}}},
    {"Hero_010", Family::Numbered, {
        {4, {s1, t("伤害+120, 数量+3")}}, {8, {s2, t("护盾+150")}}, {9, {pool, s2}}, {10, {s1, t("伤害+120, 数量+3")}},
        {11, {t("成长:生命33->50,攻击12->17")}}, {12, {t("攻速1.7秒->1.5秒")}}, {14, {s2, t("护盾+150,2秒无视效果")}}, {16, {t("???")}}, {18, {t("???")}}}},
    {"Hero_011", Family::Numbered, {
        {4, {s1, t("秒伤+40, 时间+1s")}}, {8, {s2, t("血量+200")}}, {9, {pool, s1}}, {10, {s1, t("秒伤+70, 时间+1s")}},
        {11, {t("成长:生命33->50,攻击12->17")}}, {12, {t("攻速1.7秒->1.5秒")}}, {14, {s2, t("血量+300")}}, {16, {t("???")}}, {18, {t("???")}}}},
    {"Hero_014", Family::Numbered, {
        {3, {t("解锁1层天赋"), talent("背刺")}}, {4, {s1, t("时间+1s")}}, {8, {s2, t("血量+200")}}, {9, {pool, s1}},
        {10, {s1, t("时间+1.5s")}}, {11, {t("成长:生命52->70,攻击12->18")}}, {12, {t("攻速1.3秒->1.1秒")}}, {14, {s2, t("血量+300")}},
        {16, {t("???")}}, {18, {t("???")}}}},
    {"红毛剑客", Family::Named, {
        {6, {c1, t("数量+1,伤害+50")}}, {9, {c2, t("时间+1s")}}, {10, {c1, t("伤害+80")}}, {11, {c2, t("额外20%物理免疫")}},
        {15, {t("解锁1级天赋[龙之血脉]")}}, {18, {t("解锁1级天赋[尖刺外壳]")}}}},
    {"绿爪", Family::Named, {
        {6, {c1, t("晕眩+2s")}}, {9, {c2, t("数量+4,伤害+100")}}, {10, {c1, t("伤害+280")}}, {11, {c2, t("数量+4,伤害+100")}},
        {15, {t("解锁1级天赋["), q, t("]")}}, {18, {t("解锁1级天赋["), q, t("]")}}}},
    {"白忍者", Family::Named, {
        {6, {c1, t("时间+1s,秒伤+90")}}, {9, {c2, t("护盾150,2秒无视效果")}}, {10, {c1, t("时间+1s,秒伤+120")}}, {11, {c2, t("护盾150,周围3秒沉默")}},
        {15, {t("解锁1级天赋[???]")}}, {18, {t("解锁1级天赋[???]")}}}},
    {"小红帽", Family::Named, {
        {6, {c1, t("小熊生命2200,2级震退")}}, {9, {c2, t("时间+0.5s,伤害+90")}}, {10, {c1, t("小熊生命5000 3级震退")}}, {11, {c2, t("时间+0.5s,伤害+90")}},
        {15, {t("解锁1级天赋[???]")}}, {18, {t("解锁1级天赋[???]")}}}},
    {"羽毛印第安", Family::Named, {
        {6, {c1, t("数量+4,伤害+120")}}, {9, {c2, t("CD-2秒,伤害+150")}}, {10, {c1, t("数量+4,伤害+120")}}, {11, {c2, t("CD-2秒,伤害+150")}},
        {15, {t("解锁1级天赋[???]")}}, {18, {t("解锁1级天赋[???]")}}}},
    {"木乃伊", Family::Named, {
        {6, {c1, t("弹射次数+2,伤害+30")}}, {9, {c2, t("每次伤害+50")}}, {10, {c1, t("弹射次数+2,伤害+30,晕眩+0.5秒")}}, {11, {c2, t("每次伤害+100")}},
        {15, {t("解锁1级天赋[???]")}}, {18, {t("解锁1级天赋[???]")}}}},
}};
// clang-format on

const SkillRow* skillRowOf(std::string_view heroName)
{
    auto row = std::ranges::find(skillRows, heroName, &SkillRow::hero);
    return row == skillRows.end() ? nullptr : &*row;
}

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
    return heroName.find(squadMark) != std::string_view::npos;
}

std::string skillLink(std::string_view skill, std::string_view nickName)
{
    return fmt::format("<link=技能|{}><color=#34DBFF>[{}]</color></link>", skill, nickName);
}

std::string colouredName(std::string_view nickName)
{
    return fmt::format("<color=#34DBFF>[{}]</color>", nickName);
}

std::string talentLink(std::string_view id, std::string_view name)
{
    return fmt::format("<link=天赋|{}><color=#34DBFF>[{}]</color></link>", id, name);
}

struct SkillCards {
    std::string skill1;
    std::string skill2;
    std::string nick1;
    std::string nick2;
};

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
        auto item = findItem(part.text);
        return talentLink(part.text, item ? std::string_view(item->name) : part.text);
    }
    }
    return {};
}

LevelDescription descriptionOf(const DescriptionRow& row, const SkillCards& cards)
{
    LevelDescription description{.Level = row.level, .Description = {}};
    for (const auto& part : row.parts)
        description.Description += pieceText(part, cards);
    return description;
}

} // namespace

int heroLevelUpEnergy(int curLv)
{
    if (curLv <= 0)
        return 0;
    double energy = energyBase;
    constexpr double most = std::numeric_limits<int>::max();
    for (int level = 1; level < curLv && energy < most; ++level)
        energy *= energyGrowth;
    double rounded = std::nearbyint(energy);
    return rounded >= most ? std::numeric_limits<int>::max() : static_cast<int>(rounded);
}

int heroLevelUpScrolls(int curLv)
{
    if (curLv >= scrollCapLv)
        return scrollCap;
    for (const auto& band : scrollBands) {
        if (curLv >= band.fromLv)
            return curLv + band.extra;
    }
    return std::max(curLv, 0);
}

int heroLevelUpShards(int curLv)
{
    auto step = std::ranges::find(shardSteps, curLv, &ShardStep::lv);
    return step == shardSteps.end() ? 0 : step->shards;
}

HeroSkillNames heroSkillNames(std::string_view heroName)
{
    const SkillRow* row = skillRowOf(heroName);
    if (!row)
        return {};
    return {.skill1 = std::string(row->skill1), .skill2 = std::string(row->skill2), .skill3 = {}};
}

std::pair<int, int> heroSkillLevels(std::string_view heroName, int heroLv)
{
    int first = isSquad(heroName) ? squadCardLevel : cardLevelAt(skill1Steps, heroLv, skill1Floor);
    int second = cardLevelAt(skill2Steps, heroLv, lockedSkillLevel);
    return {first, second};
}

void loadHeroSkills(HeroModel& hero, std::optional<int> heroLv)
{
    hero.HeroSkillList.clear();
    logInfo("LoadHeroSkill heroName {}", hero.HeroName);
    auto names = heroSkillNames(hero.HeroName);
    auto [level1, level2] = heroSkillLevels(hero.HeroName, heroLv.value_or(1));
    if (!names.skill1.empty())
        hero.HeroSkillList.push_back(findCardModel(names.skill1)->ToSkillCard(level1));
    if (!names.skill2.empty())
        hero.HeroSkillList.push_back(findCardModel(names.skill2)->ToSkillCard(level2));
}

std::vector<LevelDescription> levelDescriptions(std::string_view heroName)
{
    auto names = heroSkillNames(heroName);
    auto entry = std::ranges::find(descriptionTable, heroName, &HeroDescriptions::hero);
    if (names.skill1.empty() || names.skill2.empty() || entry == descriptionTable.end())
        return {};
    SkillCards cards{.skill1 = names.skill1,
                     .skill2 = names.skill2,
                     .nick1 = findCardModel(names.skill1)->CardNickName,
                     .nick2 = findCardModel(names.skill2)->CardNickName};
    std::vector<LevelDescription> rows;
    for (const auto& row : entry->family == Family::Numbered ? numberedCommon : namedCommon)
        rows.push_back(descriptionOf(row, cards));
    for (const auto& row : entry->rows)
        rows.push_back(descriptionOf(row, cards));
    std::ranges::stable_sort(rows, {}, &LevelDescription::Level);
    return rows;
}

} // namespace zorvak
