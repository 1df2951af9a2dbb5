/*
 * Turns a chapter code and difficulty into a table of keyed monster waves, with levels raised by
 * the chosen button. Three chapters are joined from text records and parsed by readWave, while the
 * shrine takes ready waves from shrineWaves. The table is built anew on each call, so raising its
 * levels never touches the source data or adds up between calls.
 */
#include "game/data/fixed_stage.h"
#include "game/data/monster_line.h"

#include "platform/log.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace zorvak {

namespace {

// Hand-written records of the older chapters: every field is given, in varying order, and each record ends with "|".
// A boss carries the field "Boss|".
constexpr std::string_view 角斗士嘲讽 = "/敌人:角斗士=1|时间:0|技能:嘲讽=1|x:8|y:0|";
constexpr std::string_view 角斗士上 = "/敌人:角斗士=1|技能:随机=1|时间:0|x:8|y:3|";
constexpr std::string_view 角斗士下 = "/敌人:角斗士=1|时间:0|x:8|y:-3|技能:随机=1|";
constexpr std::string_view 角斗士治疗 = "/敌人:角斗士=1|时间:0|技能:治疗=1|x:8|y:3|";
constexpr std::string_view 角斗士盾牌 = "/敌人:角斗士=1|时间:0|技能:战神盾牌=1|x:8|y:-3|";
constexpr std::string_view 角斗士首领 = "/敌人:角斗士=1|时间:0|技能:嘲讽=2,火焰冲击=1|x:8|y:0|Boss|";
constexpr std::string_view 印第安暗刃 = "/敌人:羽毛印第安=1|时间:0|x:5.5|y:1.5|技能:暗夜之刃=1|";
constexpr std::string_view 印第安陷阱 = "/敌人:羽毛印第安=1|技能:陷阱=1|时间:0|x:5.5|y:-1.5|";
// A late arrival: its 时间 is 10 and its x is negative, where the records of the opening line-up
// have 时间 0 and a positive x. The two 后援 mummies below follow the same pattern with 15.
constexpr std::string_view 石像后援 = "/敌人:白石像=1|时间:10|技能:野蛮冲撞=1|x:-8|y:3|";

constexpr std::string_view 白毛一 = "/敌人:白毛=1|时间:0|技能:暗夜之刃=1,陷阱=1|x:8|y:0|";
constexpr std::string_view 白毛二 = "/敌人:白毛=1|时间:0|技能:暗夜之刃=2,陷阱=1|x:8|y:0|";
constexpr std::string_view 白毛首领 = "/敌人:白毛=1|时间:0|技能:暗夜之刃=2,陷阱=2|x:8|y:0|";
constexpr std::string_view 小红帽 = "/敌人:小红帽=1|时间:0|x:8|y:-3|技能:召唤小熊=1|";
constexpr std::string_view 小红帽陷阱 = "/敌人:小红帽=1|时间:0|x:8|y:-3|技能:召唤小熊=1,陷阱=1|";
constexpr std::string_view 黑熊上 = "/敌人:黑熊=1|时间:0|技能:随机=1|x:8|y:3|";
constexpr std::string_view 黑熊下 = "/敌人:黑熊=1|时间:0|技能:随机=1|x:8|y:-3|";
constexpr std::string_view 黑熊前上 = "/敌人:黑熊=1|技能:随机=1|时间:0|x:5.5|y:1.5|";
constexpr std::string_view 黑熊前下 = "/敌人:黑熊=1|技能:随机=1|时间:0|x:5.5|y:-1.5|";

constexpr std::string_view 石像 = "/敌人:白石像=1|时间:0|技能:野蛮冲撞=1|x:8|y:0|";
constexpr std::string_view 石像首领 = "/敌人:白石像=1|时间:0|技能:野蛮冲撞=2,旋风斩=1|x:8|y:0|Boss|";
constexpr std::string_view 棕木乃伊 = "/敌人:木乃伊_棕=1|时间:0|x:8|y:3|技能:随机=1|";
constexpr std::string_view 绿木乃伊 = "/敌人:木乃伊_绿=1|时间:0|x:8|y:-3|技能:随机=1|";
constexpr std::string_view 木乃伊治疗 = "/敌人:木乃伊=1|技能:治疗=1|时间:0|x:5.5|y:3|";
constexpr std::string_view 木乃伊首领随从 = "/敌人:木乃伊=1|技能:治疗=1,随机=1|时间:0|x:5.5|y:3|";
constexpr std::string_view 印第安召唤 = "/敌人:印第安=1|时间:0|技能:召唤动物=1|x:5.5|y:3|";
constexpr std::string_view 印第安召唤随机 = "/敌人:印第安=1|时间:0|技能:召唤动物=1,随机=1|x:5.5|y:3|";
constexpr std::string_view 棕木乃伊后援 = "/敌人:木乃伊_棕=1|时间:15|x:-8|y:3|技能:随机=1|";
constexpr std::string_view 绿木乃伊后援 = "/敌人:木乃伊_绿=1|时间:15|x:-8|y:-3|技能:随机=1|";

// One wave before parsing: its key in the table and the records that make it up, in the order they
// are joined. The views point at the constexpr records above, which are ready before these rows
// are built at start-up.
struct ChapterWave {
    std::string_view key;
    std::vector<std::string_view> records;
};

// clang-format off
const std::array<ChapterWave, 5> dungeonRows = {{
    {"1", {角斗士嘲讽, 角斗士上, 角斗士下}},
    {"2", {角斗士嘲讽, 角斗士上, 角斗士下, 印第安暗刃}},
    {"3", {角斗士嘲讽, 角斗士治疗, 角斗士盾牌, 印第安暗刃, 印第安陷阱}},
    {"4", {角斗士嘲讽, 角斗士治疗, 角斗士盾牌, 印第安暗刃, 印第安陷阱}},
    {"boss", {角斗士首领, 角斗士治疗, 角斗士盾牌, 印第安暗刃, 印第安陷阱, 石像后援}},
}};

const std::array<ChapterWave, 5> pavilionRows = {{
    {"1", {白毛一, 黑熊上, 黑熊下}},
    {"2", {白毛一, 小红帽, 黑熊上, 黑熊前上}},
    {"3", {白毛一, 小红帽, 黑熊上, 黑熊前上, 黑熊前下}},
    {"4", {白毛二, 小红帽陷阱, 黑熊上, 黑熊前上, 黑熊前下}},
    {"boss", {白毛首领, 小红帽陷阱, 黑熊上, 黑熊前上, 黑熊前下}},
}};

const std::array<ChapterWave, 5> hauntedForestRows = {{
    {"1", {石像, 棕木乃伊, 绿木乃伊}},
    {"2", {石像, 木乃伊治疗, 棕木乃伊, 绿木乃伊}},
    {"3", {石像, 棕木乃伊, 绿木乃伊, 木乃伊治疗, 印第安召唤}},
    {"4", {石像, 棕木乃伊, 绿木乃伊, 木乃伊治疗, 印第安召唤}},
    {"boss", {石像首领, 木乃伊首领随从, 棕木乃伊, 绿木乃伊, 印第安召唤随机, 棕木乃伊后援, 绿木乃伊后援}},
}};
// clang-format on

constexpr std::array<std::string_view, 4> shrineKeys = {"1", "2", "3", "4"};
constexpr std::string_view easyDifficulty = "简单";
// Buttons below this one leave the levels as written.
constexpr int firstRaisedButton = 2;
constexpr std::string_view shrineCode = "林中神社";

// Parses each row into a wave and keeps the row order in the table. The rows are part of the
// program, so one that cannot be read is a mistake in the data and throws instead of being left
// out.
template <std::size_t N>
ChapterTable tableOf(const std::array<ChapterWave, N>& rows)
{
    ChapterTable table;
    for (const auto& row : rows) {
        std::string text;
        // No separator is added, because each record opens with "/" and closes with "|". Wave "1"
        // of the dungeon is three records run together.
        for (auto record : row.records)
            text += record;
        auto reading = readWave(text, LineDialect::Campaign, {}, row.key);
        if (!reading)
            throw std::logic_error(fmt::format("chapter wave {} does not read back: {}", row.key, reading.error));
        table.emplace_back(std::string(row.key), std::move(*reading.wave));
    }
    return table;
}

// Pairs the shrine's waves with keys by position and stops at the shorter of the two: a fifth wave
// would be dropped, and with three waves there would be no key "4". The waves are moved out of a
// local copy.
ChapterTable shrineTable()
{
    ChapterTable table;
    auto waves = shrineWaves();
    for (std::size_t i = 0; i < waves.size() && i < shrineKeys.size(); ++i)
        table.emplace_back(std::string(shrineKeys[i]), std::move(waves[i]));
    return table;
}

// Only "地牢" looks at the difficulty; with any other than "简单" it falls through to the empty
// result. The other three chapters give the same table for every difficulty.
std::optional<ChapterTable> baseTable(std::string_view code, std::string_view difficulty)
{
    if (code == "地牢" && difficulty == easyDifficulty)
        return tableOf(dungeonRows);
    if (code == "枯木小亭")
        return tableOf(pavilionRows);
    if (code == "鬼怪森林")
        return tableOf(hauntedForestRows);
    if (code == shrineCode)
        return shrineTable();
    return std::nullopt;
}

} // namespace

std::optional<ChapterTable> chapterTable(std::string_view chapterCode, std::string_view difficulty, int lvbtnIndex)
{
    logInfo("难度-> {}", lvbtnIndex);
    auto table = baseTable(chapterCode, difficulty);
    // An unknown chapter comes back empty here, before the table is dereferenced below.
    if (!table || lvbtnIndex < firstRaisedButton)
        return table;
    if (chapterCode == shrineCode)
        logInfo("MonsterDataAddLv {}", lvbtnIndex);
    // Button 2 adds 1 level and button 5 adds 4. This applies to each chapter; only the log line
    // above is the shrine's own.
    raiseLevels(*table, lvbtnIndex - 1);
    return table;
}

// Adds to the levels in place, so a second call on the same table raises them again: 3 with addLv
// 2 becomes 5, then 7. Every monster of every wave gets the same amount, whatever the wave's key.
void raiseLevels(ChapterTable& table, int addLv)
{
    for (auto& [key, wave] : table) {
        for (auto& monster : wave.monsterList)
            monster.MonsterLv += addLv;
    }
}

} // namespace zorvak
