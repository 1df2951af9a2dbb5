/*
 * Compile-time enemy tables are expanded into one stage group, the group is turned into JSON text,
 * and that text is the one source for both the file and the list the game gets. saveThenLoad
 * drives the sequence: SaveData writes the text, LoadData parses it back, and when either step
 * fails the same text is parsed from memory. The tables hold views and spans; owning strings are
 * made when builtInStages builds the records. Apart from path_, which the constructor sets, the
 * class keeps no state.
 */
#include "game/core/stages/stage_save_system.h"

#include "game/core/log/mono_base.h"
#include "platform/files.h"
#include "platform/json_record.h"
#include "platform/machine.h"

#include <array>
#include <span>
#include <string_view>

namespace zorvak {

namespace {

constexpr std::string_view kGroupName = "第一关";

// One enemy of a stage: a hero with a single card. Rows that leave out cardLv get level 1, so the
// tables spell out just the higher levels.
struct EnemyRow {
    std::string_view hero;
    std::string_view card;
    int cardLv = 1;
};

// Views one of the arrays below without owning it, so the array must outlive the row; their static
// storage guarantees that. The span also lets stages with different enemy counts share one table.
struct StageRow {
    std::span<const EnemyRow> enemies;
};

// clang-format off
constexpr std::array<EnemyRow, 1> kStage1 = {{{.hero = "角斗士", .card = "野蛮冲撞"}}};
constexpr std::array<EnemyRow, 2> kStage2 = {{{.hero = "大法师", .card = "召唤动物"}, {.hero = "角斗士", .card = "战神盾牌"}}};
constexpr std::array<EnemyRow, 3> kStage3 = {{{.hero = "大法师", .card = "冰封立场"}, {.hero = "角斗士", .card = "战神盾牌"},
                                              {.hero = "黄骷髅", .card = "传送"}}};
constexpr std::array<EnemyRow, 4> kStage4 = {{{.hero = "木乃伊", .card = "毒爆喷射"}, {.hero = "白石像", .card = "野蛮冲撞"},
                                              {.hero = "角斗士", .card = "战神盾牌"}, {.hero = "黄骷髅", .card = "传送"}}};
constexpr std::array<EnemyRow, 5> kStage5 = {{{.hero = "大法师", .card = "冰封立场"}, {.hero = "木乃伊", .card = "召唤动物", .cardLv = 2},
                                              {.hero = "白石像", .card = "野蛮冲撞"}, {.hero = "角斗士", .card = "战神盾牌"},
                                              {.hero = "白角牛", .card = "治疗"}}};
constexpr std::array<EnemyRow, 5> kStage6 = {{{.hero = "大法师", .card = "冰封立场"}, {.hero = "木乃伊", .card = "召唤动物", .cardLv = 3},
                                              {.hero = "白石像", .card = "野蛮冲撞", .cardLv = 2}, {.hero = "角斗士", .card = "战神盾牌"},
                                              {.hero = "白角牛", .card = "治疗", .cardLv = 3}}};
constexpr std::array<EnemyRow, 5> kStage7 = {{{.hero = "大法师", .card = "冰封立场", .cardLv = 2}, {.hero = "木乃伊", .card = "召唤动物", .cardLv = 3},
                                              {.hero = "白石像", .card = "野蛮冲撞", .cardLv = 2}, {.hero = "角斗士", .card = "战神盾牌", .cardLv = 3},
                                              {.hero = "白角牛", .card = "治疗", .cardLv = 3}}};
constexpr std::array<EnemyRow, 5> kStage10 = {{{.hero = "大法师", .card = "冰封立场", .cardLv = 3}, {.hero = "木乃伊", .card = "召唤动物", .cardLv = 3},
                                               {.hero = "白石像", .card = "野蛮冲撞", .cardLv = 3}, {.hero = "角斗士", .card = "战神盾牌", .cardLv = 3},
                                               {.hero = "白角牛", .card = "治疗", .cardLv = 3}}};

// Stages 8 and 9 repeat stage 7.
const std::array<StageRow, 10> kStageRows = {{{kStage1}, {kStage2}, {kStage3}, {kStage4}, {kStage5},
                                              {kStage6}, {kStage7}, {kStage7}, {kStage7}, {kStage10}}};
// clang-format on

std::filesystem::path folderOrData(std::filesystem::path folder)
{
    if (folder.empty())
        return dataFolderPath();
    return folder;
}

} // namespace

StageSaveSystem::StageSaveSystem(std::filesystem::path folder) : path_(folderOrData(std::move(folder)) / filename) {}

PointList StageSaveSystem::initP1Point()
{
    return {{-8, 0}, {-8, 3}, {-8, -3}, {-7.5f, 1.5f}, {-7.5f, -1.5f}};
}

PointList StageSaveSystem::initP2Point()
{
    // Five points, one for each enemy of the fullest rows above; a longer row would outnumber
    // them.
    return {{8, 0}, {8, 3}, {8, -3}, {5.5f, 1.5f}, {5.5f, -1.5f}};
}

PointList stagePointManage::GetDefaultLeft()
{
    // Mirrors the right side across x = 0. The last two points sit at -5.5, where initP1Point has
    // -7.5, so the two left sides are not interchangeable.
    return {{-8, 0}, {-8, 3}, {-8, -3}, {-5.5f, 1.5f}, {-5.5f, -1.5f}};
}

PointList stagePointManage::GetDefaultRight()
{
    return StageSaveSystem::initP2Point();
}

StageHero StageSaveSystem::CreateBaseHero(const std::string& heroName, const std::string& skillName, bool isBoss)
{
    return CreateBaseHero(heroName, skillName, 1, isBoss);
}

StageHero StageSaveSystem::CreateBaseHero(const std::string& heroName, const std::string& skillName, int skillLV,
                                          bool isBoss)
{
    StageHero hero;
    hero.heroName = heroName;
    hero.isBoss = isBoss;
    hero.skillList.push_back({.CardName = skillName, .CardLv = skillLV, .isSuper = false});
    return hero;
}

std::vector<stageInfo> StageSaveSystem::builtInStages()
{
    stageInfo group;
    group.stageInfoName = std::string(kGroupName);
    // A stage's name is its row index plus one: index 0 becomes "1" and index 9 becomes "10".
    // Reordering the rows therefore renames the stages.
    for (std::size_t index = 0; index < kStageRows.size(); ++index) {
        stage entry;
        entry.stageName = std::to_string(index + 1);
        entry.p1PointList = initP1Point();
        entry.p2PointList = initP2Point();
        for (const EnemyRow& enemy : kStageRows[index].enemies)
            entry.enemyList.push_back(
                CreateBaseHero(std::string(enemy.hero), std::string(enemy.card), enemy.cardLv, false));
        group.stageList.push_back(std::move(entry));
    }
    // Marks whichever row is last, here stage "10", so a row appended to the table takes the flag
    // over. back() needs a table that is not empty.
    group.stageList.back().isFinalBattle = true;
    return {std::move(group)};
}

std::string StageSaveSystem::builtInText()
{
    return writeRecord(builtInStages());
}

bool StageSaveSystem::SaveData() const
{
    // The text is built anew from the tables on each call, so edits made to the file do not
    // survive a save.
    if (writeFileAtomically(path_, builtInText()))
        return true;
    writeConsoleError("stage list: cannot write " + path_.string());
    return false;
}

std::optional<std::vector<stageInfo>> StageSaveSystem::LoadData() const
{
    // Without a text this function returns quietly and logs nothing itself; a text that fails to
    // parse goes on to the branch that sets the file aside and logs.
    const std::optional<std::string> text = readFile(path_);
    if (!text)
        return std::nullopt;
    std::vector<stageInfo> stages;
    const JsonStatus status = readWire(*text, stages);
    if (status.ok())
        return stages;
    // Runs before the message is put together, because the message names where the garbled file
    // went, or says "nothing" when it could not be kept.
    const auto kept = keepAside(path_);
    writeConsoleError("stage list: " + path_.string() + " cannot be read (" + status.error() + "), kept as " +
                      (kept ? kept->string() : std::string("nothing")));
    return std::nullopt;
}

std::vector<stageInfo> StageSaveSystem::saveThenLoad() const
{
    // A file this start could not write is an earlier run's, which the game never plays.
    if (SaveData())
        if (std::optional<std::vector<stageInfo>> stages = LoadData())
            return std::move(*stages);
    // Reached after a failed write or a failed read. Parsing the text, instead of returning
    // builtInStages directly, gives the caller records that went through the same reader as the
    // file's.
    std::vector<stageInfo> stages;
    if (!readWire(builtInText(), stages).ok())
        writeConsoleError("stage list: the built-in text does not read back");
    return stages;
}

} // namespace zorvak
