/*
 * Checks the static stage state in CampStageMan and the arithmetic of the deploy points. Init or
 * InitGenerated fills that state, and curRoundIndex then selects the wave that isFinalWave and
 * getCurStageMonsterData look at. The state is shared between tests, so each StageRecord test
 * calls Init before it reads anything.
 */
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/deploy_points.h"
#include "game/data/fixed_stage.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zorvak {
namespace {

// A negative markedEnd leaves all waves unmarked; any other value must be below count, as it is
// used as an index.
std::vector<StageMonsterData> waves(int count, int markedEnd = -1)
{
    std::vector<StageMonsterData> list(static_cast<std::size_t>(count));
    if (markedEnd >= 0)
        list[static_cast<std::size_t>(markedEnd)].isEndStage = true;
    return list;
}

TEST(StageRecord, FinalWaveIsTheMarkedOneOrTheLast)
{
    struct Case {
        int count;
        int marked;
        int index;
        bool final;
    };
    // A marked wave takes the place of the last one as the end. With five waves and wave 1 marked,
    // index 1 is final and index 2 is not.
    const Case cases[] = {
        {.count = 3, .marked = -1, .index = 0, .final = false},
        {.count = 3, .marked = -1, .index = 2, .final = true},
        {.count = 5, .marked = 1, .index = 1, .final = true},
        {.count = 5, .marked = 1, .index = 2, .final = false},
    };
    for (const Case& c : cases) {
        CampStageMan::Init("森", 1, waves(c.count, c.marked));
        // Set after Init, so that the index under test is the one that is read.
        CampStageMan::curRoundIndex = c.index;
        EXPECT_EQ(CampStageMan::isFinalWave(), c.final) << c.count << " " << c.marked << " " << c.index;
    }
}

TEST(StageRecord, WaveOutsideTheListThrows)
{
    CampStageMan::Init(waves(2));
    // Two waves have the indices 0 and 1, so 2 is the first one outside the list.
    CampStageMan::curRoundIndex = 2;
    EXPECT_THROW(CampStageMan::getCurStageMonsterData(), std::out_of_range);
}

TEST(StageRecord, GeneratedStageClearsTheForestPay)
{
    auto forest = forestStage(4);
    ASSERT_TRUE(forest);
    // The forest stage first leaves a name and gold behind; without them the checks for empty
    // values below would prove nothing.
    CampStageMan::Init(*forest);
    EXPECT_EQ(CampStageMan::CampName, forestCampaign);
    EXPECT_GT(CampStageMan::StageGold, 0);

    MapMonsInfo generated{.mapInfo = std::make_shared<MapInfo>(), .stageMonsterDatas = waves(5)};
    // A value other than 0, so that the reset by InitGenerated shows.
    CampStageMan::curRoundIndex = 3;
    CampStageMan::InitGenerated(7, generated);
    EXPECT_EQ(CampStageMan::CampName, "");
    EXPECT_EQ(CampStageMan::StageGold, 0);
    EXPECT_EQ(CampStageMan::StageEnergy, 0);
    EXPECT_EQ(CampStageMan::CampStageNo, 7);
    EXPECT_EQ(CampStageMan::curRoundIndex, 0);
    EXPECT_EQ(CampStageMan::mapInfo, generated.mapInfo);
}

TEST(DeployPoints, LaterLapsStandFurtherLeft)
{
    const PointList five = stage::initP1footmanPoint();
    ASSERT_EQ(five.size(), 5u);
    // Eleven indices reach the third lap: i = 10 uses place 10 % 5 = 0 and is shifted left by 10 /
    // 5 = 2 times kLapShift. The y value stays that of the place.
    for (int i = 0; i < 11; ++i) {
        const stageHeroPoint& base = five[static_cast<std::size_t>(i % 5)];
        const glm::vec3 point = deployPoint(five, i);
        EXPECT_FLOAT_EQ(point.x, base.x - kLapShift * static_cast<float>(i / 5)) << i;
        EXPECT_FLOAT_EQ(point.y, base.y) << i;
    }
    // An empty list gives the origin; taking the index modulo its size would divide by zero.
    EXPECT_EQ(deployPoint({}, 3), glm::vec3{0.0f});
}

} // namespace
} // namespace zorvak
