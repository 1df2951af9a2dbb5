/*
 * Turns a compact stage table into waves by way of text. For each wave, wavesOf appends the lines
 * of its new units to a growing string, has readWave parse the whole string, and then adds what
 * the text does not carry: the fixed name lists, the final mark and the drops. forestStage picks a
 * row by number and adds its gold and energy, campaignStage puts a name check in front, and
 * shrineWaves reuses the first row. A wave that does not parse ends in a std::logic_error.
 */
#include "game/data/fixed_stage.h"
#include "game/data/monster_line.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace zorvak {

namespace {

/// One new unit of a wave: a single unit, or a squad of `squad` soldiers around a leader at (x, y).
struct Unit {
    // The rows fill these fields by position, so their order is part of the table format and a new
    // field belongs at the end. The views point at string literals, which live as long as the
    // program.
    std::string_view name;
    int lv;
    float x;
    float y;
    std::string_view skills = "";
    // 0 means a single unit. A single unit with a boss mark has to spell out the 0 to reach the
    // next field, as in {"骷髅王", 2, 5, 0, "技能:燃烧路径=2", 0, "BOSS"}.
    int squad = 0;
    // Used for single units only: unitLines passes no mark to squadLines, so one set on a squad
    // would be lost.
    std::string_view bossMark = "";
};

struct Drop {
    std::string_view id;
    int count;
    int per;
};

struct WaveRow {
    // Only the units new to this wave. An empty list is valid and makes the wave repeat the
    // earlier units, as the last wave of stage 3 does.
    std::vector<Unit> units;
    WavePicks picks;
    std::vector<std::string_view> groups = {};
    std::vector<std::string_view> heroes = {};
    std::vector<std::string_view> tutorial = {};
    bool final = false;
    std::vector<Drop> drops = {};
};

// The vectors allocate memory, so the table of these rows cannot be constexpr and is filled at
// program start. Static initialisers in other source files must not rely on it yet.
struct StageRow {
    int gold;
    int energy;
    std::vector<WaveRow> waves;
};

constexpr std::string_view noSquadSkills = "--";

constexpr WavePicks picks(int footman, int hero, int skill)
{
    return {.footman = footman, .hero = hero, .skill = skill};
}

// The count must be above 0, because unitLines tells a squad from a single unit by that number
// alone; with 0 the same row would be written as one monster.
constexpr Unit squad(std::string_view name, int count, int lv, float x, float y,
                     std::string_view skills = noSquadSkills)
{
    return {.name = name, .lv = lv, .x = x, .y = y, .skills = skills, .squad = count};
}

// A stage is {gold, energy, waves}; a unit is {name, level, x, y, skills}, a squad squad(name, soldiers, level, x, y,
// skills); picks are (squads, heroes, free skills).
// clang-format off
const std::array<StageRow, forestStageCount> forestRows = {{
    {20, 30, {
        {.units = {{"FM豪猪", 1, 6, -2}, {"FM豪猪", 1, 6, -3}, {"FM豪猪", 1, 6, -4}, {"FM豪猪", 1, 6, 4}, {"FM豪猪", 1, 6, 2}, {"FM豪猪", 1, 6, 3}},
         .picks = picks(1, 0, 0), .groups = {"FM脚男", "FM脚男", "FM脚男"}},
        {.units = {{"FM脚男", 1, 2, -2}, {"FM脚男", 1, 2, -3}, {"FM脚男", 1, 2, -4}, {"FM脚男", 1, 2, 4}, {"FM脚男", 1, 2, 2}, {"FM脚男", 1, 2, 3}},
         .picks = picks(1, 1, 2), .groups = {"FM豪猪", "FM豪猪", "FM豪猪"}, .heroes = {"角斗士", "角斗士", "角斗士"}, .tutorial = {"角斗士登场"}},
        {.units = {{"羽毛印第安", 1, 6, 1, "技能:陷阱=1"}, {"FM脚男", 1, 3, -2}, {"FM脚男", 1, 3, -3}, {"FM脚男", 1, 3, -4}, {"FM脚男", 1, 3, 4}, {"FM脚男", 1, 3, 2}, {"FM脚男", 1, 3, 3}},
         .picks = picks(1, 0, 1)},
        {.units = {{"美杜莎", 1, 6, -1, "技能:护盾=2"}}, .picks = picks(0, 0, 1), .final = true, .drops = {{"金币", 20, 100}, {"经验", 30, 100}}},
    }},
    {25, 40, {
        {.units = {squad("FM豪猪", 6, 1, 7, -2), squad("FM脚男", 6, 1, 3, -2)}, .picks = picks(2, 1, 0), .heroes = {"角斗士", "角斗士", "角斗士"}},
        {.units = {squad("FM脚男", 6, 1, 3, 2)}, .picks = picks(1, 0, 1)},
        {.units = {{"红恶魔", 1, 5, 1, "技能:火圈=2"}}, .picks = picks(0, 1, 0), .heroes = {"羽毛印第安", "羽毛印第安", "羽毛印第安"}, .tutorial = {"羽毛印第安登场"}},
        {.units = {{"小红帽", 1, 5, -1, "技能:召唤小熊=1"}}, .picks = picks(0, 0, 2), .final = true, .drops = {{"金币", 25, 100}, {"经验", 40, 100}}},
    }},
    {30, 50, {
        {.units = {squad("FM脚男", 6, 1, 3, -2)}, .picks = picks(1, 1, 0), .groups = {"FM豪猪", "FM豪猪", "FM豪猪"}, .heroes = {"小红帽", "小红帽", "小红帽"}, .tutorial = {"小红帽登场"}},
        {.units = {squad("FM豪猪", 6, 1, 7, -2), {"美杜莎", 1, 5, -1}}, .picks = picks(1, 1, 0)},
        {.units = {squad("FM豪猪", 6, 1, 7, -2), {"木乃伊", 1, 5, 1, "技能:弹弹乐=2"}}, .picks = picks(1, 1, 0)},
        {.units = {{"骷髅王", 1, 3, 0, "技能:毒爆喷射=1"}}, .picks = picks(0, 0, 3)},
        {.units = {}, .picks = picks(0, 0, 3), .final = true, .drops = {{"金币", 30, 100}, {"经验", 50, 100}}},
    }},
    {30, 50, {
        {.units = {squad("FM脚男", 6, 1, 0, -2)}, .picks = picks(0, 1, 1)},
        {.units = {{"美杜莎", 1, 2, -1}}, .picks = picks(0, 1, 1)},
        {.units = {{"木乃伊", 1, 2, 1, "技能:弹弹乐=2"}}, .picks = picks(0, 1, 0)},
        {.units = {{"骷髅王", 1, 0, 0, "技能:毒爆喷射=1"}}, .picks = picks(0, 1, 1)},
        {.units = {{"鬼面具", 4, 0, 2, "技能:抽卡=2"}}, .picks = picks(0, 1, 1), .final = true, .drops = {{"金币", 5, 100}, {"经验", 5, 100}, {"技能种子", 1, 10}}},
    }},
    {30, 50, {
        {.units = {squad("FM脚男", 6, 1, 3, 0)}, .picks = picks(1, 1, 0)},
        {.units = {squad("FM苍鹰", 4, 1, 3, -5), {"美杜莎", 1, 5, -1}}, .picks = picks(1, 1, 0)},
        {.units = {squad("FM红恶魔", 4, 3, 3, 5), {"木乃伊", 1, 5, 1, "技能:弹弹乐=2"}}, .picks = picks(1, 1, 0)},
        {.units = {{"骷髅王", 2, 2, 2.2f, "技能:旋风斩=1"}}, .picks = picks(0, 0, 3)},
        {.units = {{"鬼面具", 2, 5, 2, "技能:抽卡=2"}}, .picks = picks(0, 0, 3), .final = true},
    }},
    {30, 50, {
        {.units = {squad("FM脚男", 6, 1, 7, 0)}, .picks = picks(1, 1, 1)},
        {.units = {squad("FM白虎", 4, 1, 9, 5, "技能:暗夜之刃=0")}, .picks = picks(0, 0, 1)},
        {.units = {{"骷髅王", 1, 6, 6.5f, "技能:燃烧路径=1"}}, .picks = picks(1, 1, 1)},
        {.units = {{"骷髅王", 1, 6, -6.5f, "技能:燃烧路径=1"}}, .picks = picks(0, 0, 1)},
        {.units = {squad("FM白虎", 4, 1, 9, -5, "技能:暗夜之刃=0")}, .picks = picks(1, 1, 1)},
        {.units = {{"骷髅王", 2, 5, 0, "技能:燃烧路径=2", 0, "BOSS"}}, .picks = picks(0, 0, 2), .final = true},
    }},
    {30, 50, {
        {.units = {squad("FM脚男", 6, 2, 7, 0)}, .picks = picks(1, 1, 1)},
        {.units = {{"骷髅王", 2, 6, 6.5f, "技能:燃烧路径=1"}}, .picks = picks(0, 0, 1)},
        {.units = {{"骷髅王", 2, 6, -6.5f, "技能:燃烧路径=1"}}, .picks = picks(1, 1, 1)},
        {.units = {squad("FM白虎", 4, 1, 9, 5, "技能:暗夜之刃=0")}, .picks = picks(0, 0, 1)},
        {.units = {squad("FM白虎", 4, 1, 9, -5, "技能:暗夜之刃=0")}, .picks = picks(1, 1, 1)},
        {.units = {{"骷髅王", 3, 5, 0, "技能:燃烧路径=2", 0, "BOSS"}}, .picks = picks(0, 0, 2), .final = true},
    }},
    {30, 50, {
        {.units = {squad("FM脚男", 6, 2, 3, 6)}, .picks = picks(1, 1, 0)},
        {.units = {squad("FM豪猪", 6, 2, 9, 6)}, .picks = picks(0, 0, 2)},
        {.units = {{"骷髅王", 2, 6, 4, "技能:燃烧路径=1"}}, .picks = picks(1, 1, 0)},
        {.units = {{"骷髅王", 2, 6, -4, "技能:燃烧路径=1"}}, .picks = picks(0, 0, 2)},
        {.units = {squad("FM脚男", 6, 2, 3, -6)}, .picks = picks(1, 1, 1)},
        {.units = {squad("FM豪猪", 6, 2, 9, -6)}, .picks = picks(0, 0, 2)},
        {.units = {{"月骑", 6, 6, 0, "技能:护盾=1"}}, .picks = picks(2, 0, 1), .final = true},
    }},
    {30, 50, {
        {.units = {squad("FM脚男", 6, 2, 3, 6)}, .picks = picks(1, 1, 0)},
        {.units = {squad("FM豪猪", 6, 2, 9, 6)}, .picks = picks(0, 0, 2)},
        {.units = {{"骷髅王", 2, 6, 4, "技能:燃烧路径=1"}}, .picks = picks(1, 1, 0)},
        {.units = {{"骷髅王", 2, 6, -4, "技能:燃烧路径=1"}}, .picks = picks(0, 0, 2)},
        {.units = {squad("FM脚男", 6, 2, 3, -6)}, .picks = picks(1, 1, 1)},
        {.units = {squad("FM豪猪", 6, 2, 9, -6)}, .picks = picks(0, 0, 2)},
        {.units = {{"月骑", 6, 6, 0, "技能:护盾=3,嗜血=3"}}, .picks = picks(2, 0, 1), .final = true},
    }},
    {30, 50, {
        {.units = {squad("FM脚男", 6, 2, 3, 6)}, .picks = picks(1, 1, 0)},
        {.units = {squad("FM小法师", 4, 2, 9, 6)}, .picks = picks(1, 0, 2)},
        {.units = {{"木乃伊", 2, 6, 4, "技能:弹弹乐=3"}}, .picks = picks(1, 1, 0)},
        {.units = {{"木乃伊", 2, 6, -4, "技能:弹弹乐=3"}}, .picks = picks(0, 0, 2)},
        {.units = {squad("FM脚男", 6, 2, 3, -6)}, .picks = picks(1, 1, 1)},
        {.units = {squad("FM小法师", 4, 2, 9, -6)}, .picks = picks(0, 1, 1)},
        {.units = {{"大法师", 6, 6, 0, "技能:护盾=3,雷云=1,融合_弹弹乐_毒爆=1", 0, "Boss"}}, .picks = picks(0, 1, 2), .final = true, .drops = {{"技能种子", 1, 10}}},
    }},
    {30, 50, {
        {.units = {squad("FM骷髅", 4, 1, 3, 8)}, .picks = picks(1, 1, 1)},
        {.units = {squad("FM骷髅", 4, 1, 3, -8)}, .picks = picks(1, 1, 1)},
        {.units = {{"美杜莎", 1, 6, 5, "技能:石化=1"}}, .picks = picks(1, 1, 1)},
        {.units = {squad("FM骷髅", 6, 1, 3, 0)}, .picks = picks(1, 1, 1)},
        {.units = {{"美杜莎", 1, 6, -5, "技能:石化=1"}}, .picks = picks(1, 1, 1)},
        {.units = {squad("FM小法师", 1, 1, 9, 0)}, .picks = picks(1, 1, 1)},
        {.units = {squad("FM小法师", 1, 1, 9, 8)}, .picks = picks(1, 1, 1)},
        {.units = {{"大法师", 2, 6, 0, "技能:雷云=1"}}, .picks = picks(1, 1, 1)},
    }},
}};
// clang-format on

constexpr std::array<std::string_view, 4> firstStageWaveNames = {"关卡名称", "2", "3", "3"};

std::string unitLines(const Unit& unit)
{
    if (unit.squad > 0)
        return squadLines(unit.name, unit.squad, unit.lv, 0, unit.skills, unit.x, unit.y);
    return monsterLine(unit.name, unit.lv, 0, unit.skills, unit.x, unit.y, unit.bossMark);
}

// Copies the views into strings the wave owns. The iterator pair selects the range constructor,
// which builds each string in place; a std::string converts from a view only explicitly.
template <class Names>
std::vector<std::string> namesOf(const Names& names)
{
    return {names.begin(), names.end()};
}

/// The waves of a stage; each wave fights every unit of the waves before it again, plus its own.
std::vector<StageMonsterData> wavesOf(const StageRow& stage, bool firstStageNames, bool withDrops)
{
    std::vector<StageMonsterData> waves;
    // Lives outside the loop and is never cleared, which is how a wave includes the earlier ones.
    // In stage 2 it holds two squads at wave 1, three at wave 2, and three squads plus two single
    // units at wave 4.
    std::string text;
    std::size_t number = 0;
    for (const auto& row : stage.waves) {
        for (const auto& unit : row.units)
            text += unitLines(unit);
        // Only four names exist and at() throws past the fourth, so firstStageNames may be set
        // only for a stage of at most four waves. Other stages skip the lookup and pass an empty
        // name, which matters for stage 11 with its eight waves.
        std::string_view name = firstStageNames ? firstStageWaveNames.at(number) : std::string_view();
        auto reading = readWave(text, LineDialect::Campaign, row.picks, name);
        // A failure here comes from the table or the line writers, not from player input, hence a
        // logic_error. number counts from 0, the message from 1.
        if (!reading)
            throw std::logic_error(fmt::format("forest wave {} does not read back: {}", number + 1, reading.error));
        auto& wave = *reading.wave;
        // From here on the wave gets what its text does not hold. Unlike the units, these values
        // belong to this row alone and do not carry over to later waves.
        wave.fixedGroupNamelist = namesOf(row.groups);
        wave.fixedHeroNamelist = namesOf(row.heroes);
        wave.教程Namelist = namesOf(row.tutorial);
        wave.isEndStage = row.final;
        // Both branches give one temporary vector, a copy of the row's drops or an empty one, and
        // the loop keeps it alive until it ends.
        for (const auto& drop : withDrops ? row.drops : std::vector<Drop>{})
            wave.bossDropItems.push_back(BossDropItem::Create(drop.id, drop.count, drop.per));
        waves.push_back(std::move(wave));
        ++number;
    }
    return waves;
}

} // namespace

std::optional<FixedStage> forestStage(int stageNo)
{
    // Has to come before the lookup, since stageNo - 1 becomes an unsigned index that operator[]
    // need not check.
    if (stageNo < 1 || stageNo > forestStageCount)
        return std::nullopt;
    const auto& row = forestRows[static_cast<std::size_t>(stageNo - 1)];
    // Only stage 1 asks for wave names, and its four waves match the four names available.
    return FixedStage{.CampName = std::string(forestCampaign),
                      .CampStageNo = stageNo,
                      .waves = wavesOf(row, stageNo == 1, true),
                      .StageGold = row.gold,
                      .StageEnergy = row.energy};
}

std::optional<FixedStage> campaignStage(std::string_view campaign, int stageNo)
{
    if (campaign != forestCampaign)
        return std::nullopt;
    return forestStage(stageNo);
}

// The first flag keeps the wave names of stage 1, the second leaves out its gold and experience
// drops. The final mark on the fourth wave stays.
std::vector<StageMonsterData> shrineWaves()
{
    return wavesOf(forestRows.front(), true, false);
}

} // namespace zorvak
