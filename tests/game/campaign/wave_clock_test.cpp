/*
 * Checks how WaveClock settles a wave from the live units of both sides, and how it releases
 * queued late enemies. The elapsed seconds are passed into judge and dueSpawns, so the tests
 * choose the steps and no real time goes by.
 */
#include "game/campaign/wave_clock.h"
#include "game/units/unit_fixture.h"

namespace zorvak {
namespace {

class WaveClockTest : public testing::UnitFixture {};

// Sets the state of a dead unit directly, without dealing damage.
void kill(HeroBase& unit)
{
    unit.Hp = 0;
    unit.isLive = false;
}

TEST_F(WaveClockTest, JudgesOncePerSecondAndABothSidesWipeIsAWin)
{
    HeroBase& mine = spawn("P1", {0, 0, 0});
    HeroBase& theirs = spawn("P2", {3, 0, 0});
    WaveClock clock;
    clock.start();
    EXPECT_FALSE(clock.judge(0.5f, registry));
    kill(mine);
    kill(theirs);
    // The clock stands at 0.5 + 0.4 = 0.9, short of a second, so the deaths go unnoticed. The next
    // 0.2 brings it to 1.1 and both sides are looked at. A verdict then stops the clock, which is
    // why a further full second gives nothing.
    EXPECT_FALSE(clock.judge(0.4f, registry));
    EXPECT_EQ(clock.judge(0.2f, registry), WaveVerdict::Won);
    EXPECT_FALSE(clock.isUpdateCheck);
    EXPECT_FALSE(clock.judge(1.0f, registry));
}

TEST_F(WaveClockTest, AWipedPlayerSideLoses)
{
    HeroBase& mine = spawn("P1", {0, 0, 0});
    spawn("P2", {3, 0, 0});
    WaveClock clock;
    clock.start();
    kill(mine);
    EXPECT_EQ(clock.judge(1.0f, registry), WaveVerdict::Lost);
}

TEST(WaveClockQueue, LateEnemiesEnterOnceTheirTimeHasPassed)
{
    WaveClock clock;
    clock.reset({{.MonsterName = "a", .ShowTime = 0.5f}, {.MonsterName = "b", .ShowTime = 5}});
    // An enemy enters only when the time is past its ShowTime: at 0.5 "a" still waits, at 0.6 it
    // comes out. "b" waits at 4.9 and enters at 5.1. Released entries leave the queue, so it ends
    // empty.
    EXPECT_TRUE(clock.dueSpawns(0.5f).empty());
    const auto first = clock.dueSpawns(0.1f);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].MonsterName, "a");
    EXPECT_TRUE(clock.dueSpawns(4.3f).empty());
    EXPECT_EQ(clock.dueSpawns(0.2f).size(), 1u);
    EXPECT_TRUE(clock.afterMonsterList.empty());
}

} // namespace
} // namespace zorvak
