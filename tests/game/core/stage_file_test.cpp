/*
 * Writes, reads and damages the stage list file of a StageSaveSystem rooted in the test folder.
 * SaveData writes the built-in list, LoadData reads whatever the file holds, and saveThenLoad does
 * both but must hand back the built-in list even when the disk refuses. The last tests check the
 * point tables that place the heroes.
 */
#include "core_fixture.h"
#include "game/core/stages/stage_save_system.h"
#include "platform/files.h"

#include <unistd.h>

namespace zorvak {
namespace {

using StageFileTest = CoreTest;

TEST_F(StageFileTest, TheWrittenListReadsBackWithDoubledSquadPoints)
{
    const StageSaveSystem stages(folder.path());
    ASSERT_TRUE(stages.SaveData());
    const auto loaded = stages.LoadData();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->size(), 1u);
    const stageInfo& group = loaded->front();
    EXPECT_EQ(group.stageInfoName, "第一关");
    ASSERT_EQ(group.stageList.size(), 10u);
    // The enemy count grows by one per stage up to five and then stays there; only the last stage
    // is the final battle.
    const std::vector<std::size_t> enemies = {1, 2, 3, 4, 5, 5, 5, 5, 5, 5};
    for (std::size_t index = 0; index < 10; ++index) {
        const stage& entry = group.stageList[index];
        EXPECT_EQ(entry.stageName, std::to_string(index + 1));
        EXPECT_EQ(entry.isFinalBattle, index == 9);
        EXPECT_EQ(entry.enemyList.size(), enemies[index]);
        EXPECT_EQ(entry.p1PointList.size(), 5u);
        EXPECT_EQ(entry.p2PointList.size(), 5u);
        // Each stage is constructed with five footman points and the reader adds the five from the
        // file, which makes ten. Indices 5 and 9 below are therefore the first and last of those
        // read.
        ASSERT_EQ(entry.p1FootmanPointList.size(), 10u) << "the reader appends to the constructor's points";
        EXPECT_EQ(entry.p1FootmanPointList[5], (stageHeroPoint{-2, 0}));
        EXPECT_EQ(entry.p1FootmanPointList[9], (stageHeroPoint{-4.5f, -1.5f}));
    }
    EXPECT_EQ(group.stageList[9].enemyList[4].skillList[0].CardLv, 3);
}

TEST_F(StageFileTest, TheFileIsCompactJsonInDeclarationOrder)
{
    const StageSaveSystem stages(folder.path());
    ASSERT_TRUE(stages.SaveData());
    const auto text = readFile(stages.path());
    ASSERT_TRUE(text);
    // Whole coordinates are written without a decimal part, -8 and not -8.0, and no spaces stand
    // between the tokens.
    EXPECT_TRUE(text->starts_with(
        R"([{"stageInfoName":"第一关","stageList":[{"stageName":"1","p1PointList":[{"x":-8,"y":0},{"x":-8,"y":3},)"));
    EXPECT_NE(
        text->find(
            R"("enemyList":[{"heroName":"角斗士","heroLv":0,"skillList":[{"CardName":"野蛮冲撞","CardLv":1,"isSuper":false}],"isBoss":false,"pos_x":0,"pos_y":0,"HasE1":false,"HasE2":false}],"isFinalBattle":false})"),
        std::string::npos);
    EXPECT_EQ(text->find('\n'), std::string::npos);
}

TEST_F(StageFileTest, AnEarlierFileIsReplacedWhole)
{
    const StageSaveSystem stages(folder.path());
    // An earlier list with another name and no stages makes it plain which text the load came
    // from.
    ASSERT_TRUE(writeFileAtomically(stages.path(), R"([{"stageInfoName":"旧","stageList":[]}])"));
    const auto loaded = stages.saveThenLoad();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].stageInfoName, "第一关");
}

TEST_F(StageFileTest, AGarbledFileIsKeptAsideAndNoFileGivesNothing)
{
    const StageSaveSystem stages(folder.path());
    // A missing file is no error and leaves no trace: the load gives nothing and creates nothing.
    EXPECT_EQ(stages.LoadData(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(stages.path()));
    ASSERT_TRUE(writeFileAtomically(stages.path(), "[{\"stageInfoName\":"));
    EXPECT_EQ(stages.LoadData(), std::nullopt);
    // The text that could not be parsed is kept under a numbered name, so nothing is lost when the
    // next save writes a new file.
    EXPECT_EQ(readFile(folder / "stages2.txt.damaged-1"), "[{\"stageInfoName\":");
}

TEST_F(StageFileTest, AFolderThatCannotBeWrittenStillGivesTheList)
{
    // A plain file stands where the system expects its folder, so neither writing nor reading
    // below it can work and the list has to come from memory.
    ASSERT_TRUE(writeFileAtomically(folder / "blocker", "a file where the folder should be"));
    const StageSaveSystem stages(folder / "blocker");
    const auto loaded = stages.saveThenLoad();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].stageList.size(), 10u);
}

TEST_F(StageFileTest, AnEarlierFileThatCannotBeReplacedIsNotPlayed)
{
    const StageSaveSystem stages(folder.path());
    ASSERT_TRUE(writeFileAtomically(stages.path(), R"([{"stageInfoName":"旧","stageList":[]}])"));
    // A folder where the new text would be written first makes the write fail.
    std::filesystem::create_directory(
        std::filesystem::path(stages.path()).concat(".tmp-" + std::to_string(::getpid())));
    const auto loaded = stages.saveThenLoad();
    ASSERT_EQ(loaded.size(), 1u);
    // The old file is still there and still parses, so loading it after the failed save would give
    // the old name and no stages. The built-in list must win instead.
    EXPECT_EQ(loaded[0].stageInfoName, "第一关");
    EXPECT_EQ(loaded[0].stageList.size(), 10u);
}

TEST_F(StageFileTest, HeroIndicesPastTheFifthPointWrapRound)
{
    const PointList points = StageSaveSystem::initP2Point();
    EXPECT_EQ(pointAt(points, 4), (stageHeroPoint{5.5f, -1.5f}));
    EXPECT_EQ(pointAt(points, 5), points[0]);
    // The index wraps by the size of the list: 12 modulo 5 is 2.
    EXPECT_EQ(pointAt(points, 12), points[2]);
    // An empty list has no point to wrap to, so it throws for any index, even 0.
    EXPECT_THROW(pointAt(PointList{}, 0), std::out_of_range);
}

TEST_F(StageFileTest, TheTournamentPointsDifferOnlyInTheInnerPair)
{
    const PointList left = stagePointManage::GetDefaultLeft();
    const PointList stageLeft = StageSaveSystem::initP1Point();
    for (std::size_t index = 0; index < 5; ++index) {
        EXPECT_EQ(left[index].y, stageLeft[index].y);
        // This compares two truths: x must be equal for indices 0 to 2 and must differ for 3 and
        // 4, while y is equal throughout.
        EXPECT_EQ(left[index].x == stageLeft[index].x, index < 3);
    }
    EXPECT_EQ(stagePointManage::GetDefaultRight(), StageSaveSystem::initP2Point());
}

} // namespace
} // namespace zorvak
