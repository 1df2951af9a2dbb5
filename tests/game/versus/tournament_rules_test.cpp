/*
 * Checks the tournament's rules on plain values, without loading a scene: judging a map, running a
 * round, paying the prize, the countdown and the camera's limits. A MapJudge is fed time steps and
 * a callback that describes the field, and takes hearts from the player records it shares with the
 * round. A TournamentRound pairs the records, is told each map's result and answers whether the
 * round stays open, ends in results or ends in the final ranking. Only the round tests use the
 * JBSManager singleton, so they alone need the CoreTest fixture.
 */
#include "game/core/core_fixture.h"
#include "game/core/records/player_data.h"
#include "game/versus/tournament/map_camera_rules.h"
#include "game/versus/tournament/map_judge.h"
#include "game/versus/tournament/round_countdown.h"
#include "game/versus/tournament/tournament_prize.h"
#include "game/versus/tournament/tournament_round.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zorvak {
namespace {

// Builds a record with one name in both name fields, so that captions, winners and rankings can
// all be compared with the same text.
std::shared_ptr<JBSPlayerData> player(std::string name, int hearts = JBSPlayerData::kHearts, std::string side = "左")
{
    auto record = std::make_shared<JBSPlayerData>();
    // Copied first, because the next line moves name away.
    record->shortName = name;
    record->ladder.UserName = std::move(name);
    record->ladder.PlayPos = std::move(side);
    record->battleHeartCount = hearts;
    return record;
}

// A field described by its live counts alone; castles and giants keep their defaults.
MapFieldView field(int leftLive, int rightLive)
{
    return {.leftLive = leftLive, .rightLive = rightLive};
}

// --- One map's judge

struct JudgeCase {
    const char* what;
    int round;
    MapFieldView field;
    // 1 when the left side wins, -1 when the right does, 100 for a draw and 0 while the map is
    // undecided.
    int result;
    std::string winner;
    // Hearts left after the judgement, out of the 3 that each side starts with.
    int leftHearts;
    int rightHearts;
};

TEST(TournamentMapJudge, RulesAndTheirOrder)
{
    // A wiped team costs one heart, 3 to 2, and when both are wiped both pay although the left is
    // named winner. A fallen castle takes all hearts at once, 3 to 0, even with units still
    // standing. A draw costs nothing.
    const JudgeCase cases[] = {
        {"both wiped: both lose a heart, the left side wins", 3, field(0, 0), 1, "左", 2, 2},
        {"left wiped", 3, field(0, 2), -1, "右", 2, 3},
        {"right castle falls, its team still standing: out of the tournament",
         3,
         {.rightCastle = true, .rightCastleAlive = false, .leftLive = 3, .rightLive = 2},
         1,
         "左",
         3,
         0},
        {"left castle falls",
         3,
         {.leftCastle = true, .leftCastleAlive = false, .leftLive = 2, .rightLive = 2},
         -1,
         "右",
         0,
         3},
        {"from round 10, one unit a side is a draw", 11, field(1, 1), 100, "和局", 3, 3},
        {"before round 10, one unit a side fights on", 9, field(1, 1), 0, "", 3, 3},
    };
    for (const JudgeCase& each : cases) {
        // New records for each case, since the judge writes hearts into them. Each is named after
        // its side, so the winner's name tells which side won.
        auto left = player("左", 3);
        auto right = player("右", 3);
        MapJudge judge(left, right, each.round);
        // One step of the full judging interval is enough for a look at the field.
        const bool decided = judge.advance(MapJudge::kJudgeSeconds, [&] { return each.field; });
        // advance returns true on a decision, so result 0 must go with false.
        EXPECT_EQ(decided, each.result != 0) << each.what;
        EXPECT_EQ(judge.fightRoundResult, each.result) << each.what;
        EXPECT_EQ(judge.winnerUserName, each.winner) << each.what;
        EXPECT_EQ(left->battleHeartCount, each.leftHearts) << each.what;
        EXPECT_EQ(right->battleHeartCount, each.rightHearts) << each.what;
    }
}

TEST(TournamentMapJudge, LooksEveryHalfSecondAndTimesOutAsADrawWithoutLoss)
{
    auto left = player("左", 2);
    auto right = player("右", 2);
    MapJudge judge(left, right, 2);
    int looks = 0;
    auto open = [&] {
        ++looks;
        return field(3, 3);
    };
    // 179 seconds of frames with a look every half second make 358 looks; the tolerance of one
    // allows for rounding in the summed frame times.
    for (int frame = 0; frame < 60 * 179; ++frame)
        judge.advance(1.0f / 60, open);
    EXPECT_FALSE(judge.isFightEnd);
    EXPECT_NEAR(looks, 358, 1);
    // This step takes the clock from 179 to 180.5 seconds, past the time limit, with both sides
    // still at three units.
    EXPECT_TRUE(judge.advance(1.5f, open));
    EXPECT_EQ(judge.fightRoundResult, MapJudge::kDraw);
    EXPECT_EQ(left->battleHeartCount, 2);
    // A decided map judges no more.
    EXPECT_FALSE(judge.advance(1, [] { return field(0, 0); }));
    EXPECT_EQ(right->battleHeartCount, 2);
}

TEST(TournamentMapJudge, FallenGiantsAreStruckWhenTheMapIsDecided)
{
    auto left = player("左", 2);
    left->battleTownCount = 2;
    auto right = player("右", 1);
    MapJudge judge(left, right, 4);
    // The empty right side decides the map, and the left's one fallen giant then comes off its
    // count: 2 - 1 = 1.
    judge.advance(0.5f, [] { return MapFieldView{.leftLive = 1, .rightLive = 0, .leftGiantsDown = 1}; });
    EXPECT_EQ(left->battleTownCount, 1);
}

TEST(TournamentMapJudge, GuardsFollowHeartsGiantsAndRound)
{
    auto record = player("甲", 2);
    EXPECT_EQ(guardsOf(*record, 3).giants, 1);
    EXPECT_FALSE(guardsOf(*record, 3).castle);
    // A count of 1 gives no giant at two hearts, but the same count gives one at the last heart,
    // where the castle appears as well.
    record->battleTownCount = 1;
    EXPECT_EQ(guardsOf(*record, 3).giants, 0);
    record->battleHeartCount = 1;
    EXPECT_TRUE(guardsOf(*record, 3).castle);
    EXPECT_EQ(guardsOf(*record, 3).giants, 1);
    // With five hearts the castle can come from the round alone: it is there in round 10 and not
    // in round 9.
    record->battleHeartCount = 5;
    EXPECT_TRUE(guardsOf(*record, 10).castle);
    EXPECT_FALSE(guardsOf(*record, 9).castle);
}

// --- The round: pairing, reports, time-out, ranking

class TournamentRoundTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        state = &JBSManager::Instance();
        // The manager is a singleton, so its state is started afresh before the lines below write
        // to it.
        state->InitJBS();
        state->curRoundNo = 2;
        state->meData->shortName = "我";
        state->meData->ladder.UserName = "我";
    }

    // Sets the opponents. Inside these tests this member hides the free function of the same name,
    // which is why they spell out MapFieldView.
    void field(std::initializer_list<std::shared_ptr<JBSPlayerData>> others) { state->playerDataList = others; }

    // Passed to the round in place of a shuffle. It leaves the records as listed, which makes the
    // pairings below predictable.
    static void keepOrder(JBSRecords&) {}

    // Points at the singleton; the fixture does not own it.
    JBSManager* state = nullptr;
};

TEST_F(TournamentRoundTest, SevenOpponentsFillFourMapsWithoutABye)
{
    // Seven opponents and the player make eight, which fills four maps exactly.
    field({player("一", 5, "右"), player("二"), player("三", 5, "右"), player("四"), player("五"), player("六"),
           player("七")});
    TournamentRound round(*state, keepOrder);
    ASSERT_EQ(round.mapCount(), 4u);
    EXPECT_EQ(state->curMePos, "左") << "an opponent recorded right puts the player left";
    EXPECT_EQ(round.map(0).left(), state->meData);
    // A caption names the left side first.
    EXPECT_EQ(round.caption(0), "我 VS 一");
    // Map 1: records 1 and 2; the second is the left side unless it is recorded right.
    EXPECT_EQ(round.map(1).left()->shortName, "二");
    EXPECT_EQ(round.map(1).right()->shortName, "三");
    // Map 2 takes records 3 and 4, 四 and 五. Neither is recorded right, so the second of them
    // stands left.
    EXPECT_EQ(round.map(2).left()->shortName, "五");
    for (std::size_t map = 0; map < 4; ++map)
        EXPECT_FALSE(round.map(map).isFightEnd);
}

TEST_F(TournamentRoundTest, AnEvenFieldGetsAByeThatCountsAsDecided)
{
    // 五 has no hearts left and is not paired. The player and the other four make an odd number, so
    // the third map is 四 with a bye.
    field({player("一"), player("二"), player("三"), player("四"), player("五", 0)});
    TournamentRound round(*state, keepOrder);
    ASSERT_EQ(round.mapCount(), 3u);
    EXPECT_EQ(state->livePlayerList.size(), 5u);
    EXPECT_EQ(state->curMePos, "右");
    EXPECT_EQ(round.caption(0), "一 VS 我");
    EXPECT_TRUE(round.map(2).isFightEnd);
    EXPECT_EQ(round.caption(2), "本轮轮空");
    // The player, standing right, loses a heart on map 0; the round waits for map 1.
    round.map(0).advance(0.5f, [] { return MapFieldView{.leftLive = 2, .rightLive = 0}; });
    EXPECT_EQ(state->meData->battleHeartCount, 4);
    // The bye map counts as decided, but map 1 is still being fought, so the round cannot end yet.
    EXPECT_EQ(round.reportMap(0, round.map(0).fightRoundResult, round.map(0).winnerUserName),
              TournamentRound::Ending::Open);
    EXPECT_EQ(round.caption(0), "一 胜");
    // Map 1 holds 二 and 三. 三, the second, stands left and wins when the right half is empty.
    round.map(1).advance(0.5f, [] { return MapFieldView{.leftLive = 2, .rightLive = 0}; });
    // This was the last undecided map. The player still has four hearts and others are standing,
    // so the round ends in results, not in the ranking.
    EXPECT_EQ(round.reportMap(1, 1, "三"), TournamentRound::Ending::Results);
    // The bye map, reported at the time-out, only changes its caption.
    EXPECT_EQ(round.timeOver(), TournamentRound::Ending::Open);
    EXPECT_EQ(round.caption(2), "和局");
    EXPECT_THAT(round.fightEndIndexs(), ::testing::ElementsAre(0u, 1u, 2u));
}

TEST_F(TournamentRoundTest, ThePlayerAloneSitsOutAndWinsAtTheTimeOut)
{
    // No opponents were set, so the player's only map is against a bye.
    TournamentRound round(*state, keepOrder);
    ASSERT_EQ(round.mapCount(), 1u);
    EXPECT_TRUE(round.opponent()->isLunKong);
    EXPECT_EQ(round.caption(0), "本轮轮空");
    // Nobody else is left in the tournament, so it ends in the ranking, with the player as its
    // single row.
    EXPECT_EQ(round.timeOver(), TournamentRound::Ending::Ranking);
    ASSERT_EQ(round.ranking().size(), 1u);
    EXPECT_EQ(round.ranking()[0], state->meData);
}

TEST_F(TournamentRoundTest, TimeOutWithOpenMapsDrawsEachOnceWithoutHearts)
{
    field({player("一"), player("二"), player("三")});
    TournamentRound round(*state, keepOrder);
    ASSERT_EQ(round.mapCount(), 2u);
    // Four players are still in after the draws, so the round ends in results. A draw takes no
    // hearts, hence five for the player and nobody on the list of those out.
    EXPECT_EQ(round.timeOver(), TournamentRound::Ending::Results);
    EXPECT_THAT(round.fightEndIndexs(), ::testing::ElementsAre(0u, 1u));
    EXPECT_EQ(round.caption(0), "和局");
    EXPECT_EQ(round.caption(1), "和局");
    EXPECT_EQ(state->meData->battleHeartCount, 5);
    EXPECT_TRUE(state->dealDataList.empty());
}

TEST_F(TournamentRoundTest, ThePlayerOutWhileOthersStandRanksThemFirstThenTheLatestOut)
{
    auto early = player("早", 0);
    field({player("一"), player("二"), early});
    // 早 went out before this round: no hearts, and already on the list of those out.
    state->dealDataList = {early};
    state->meData->battleHeartCount = 1;
    TournamentRound round(*state, keepOrder);
    // The bye stands on map 1, decided from the start; the player stands right against 一.
    round.map(0).advance(0.5f, [] { return MapFieldView{.leftLive = 1, .rightLive = 0}; });
    ASSERT_EQ(state->meData->battleHeartCount, 0);
    // The player's last heart is gone, which ends the tournament for them even though 一 and 二 are
    // still in it.
    EXPECT_EQ(round.reportMap(0, 1, "一"), TournamentRound::Ending::Ranking);
    EXPECT_EQ(round.timeOver(), TournamentRound::Ending::Open) << "the ranking is made once";
    std::vector<std::string> names;
    for (const auto& each : round.ranking())
        names.push_back(each->shortName);
    // Those still standing come first, then those out from the latest to the earliest: the player
    // fell this round, 早 before it.
    EXPECT_THAT(names, ::testing::ElementsAre("一", "二", "我", "早"));
}

TEST_F(TournamentRoundTest, PlayerAndLastOpponentOutTogetherListsThePlayerOnceSecond)
{
    auto early = player("早", 0);
    // 末 is recorded right, so the player stands left, and each of the two has one heart to lose.
    field({player("末", 1, "右"), early});
    state->dealDataList = {early};
    state->meData->battleHeartCount = 1;
    TournamentRound round(*state, keepOrder);
    ASSERT_EQ(round.mapCount(), 1u);
    round.map(0).advance(0.5f, [] { return MapFieldView{.leftLive = 0, .rightLive = 0}; });
    // With both teams wiped the left side is the winner, so the player wins the map, yet both drop
    // from one heart to none.
    ASSERT_EQ(round.reportMap(0, 1, "我"), TournamentRound::Ending::Ranking);
    std::vector<std::string> names;
    for (const auto& each : round.ranking())
        names.push_back(each->shortName);
    // Although the player won the map, 末 is listed ahead, and the player must not appear a second
    // time among those out.
    EXPECT_THAT(names, ::testing::ElementsAre("末", "我", "早"));
    EXPECT_EQ(placeOf(round.ranking(), 8), 2);
}

// --- The prize

TEST(TournamentPrize, ByPlace)
{
    struct Case {
        int place;
        bool rolled;
        int gold;
        std::string text;
    };
    // The one talent on offer is already in the record, so a successful roll has nothing to grant
    // and pays 50 gold instead: 30 + 50 = 80 for first place.
    const std::vector<EvolutionInfo> owned{{.heroNameEnum = "Hero_001", .evolutionIndex = 1}};
    const Case cases[] = {
        {1, false, 30, "指挥艺术家! \r\n获得:金币30"},
        {1, true, 80, "指挥艺术家! \r\n获得:金币30\r\n已收集全部天赋, 转为奖励金币50"},
        {3, false, 10, "名列前茅! \r\n获得:金币10"},
        {5, true, 5, "获得:金币5"},
        {7, true, 0, "谢谢参与 下次再来"},
        {8, false, 0, "谢谢参与 下次再来"},
    };
    for (const Case& each : cases) {
        PlayerData record;
        record.gold = 0;
        record.ladderCount = 2;
        record.heroDataList.push_back({.HeroCode = "Hero_001", .HasEvolution1 = true});
        // The roll is handed in as a function, so the case fixes its outcome. It succeeds for
        // places 5 and 7 too, where the gold must stay at 5 and 0.
        const TournamentPrize prize = payPrize(
            each.place, record, [&](int) { return each.rolled; }, owned);
        EXPECT_EQ(record.gold, each.gold) << each.place;
        EXPECT_EQ(prize.text, each.text) << each.place;
        // The match is counted whatever the place, prize or none: 2 becomes 3.
        EXPECT_EQ(record.ladderCount, 3) << each.place;
    }
}

TEST(TournamentPrize, TalentGrantTakesTheFirstMissingTalent)
{
    PlayerData record;
    record.heroDataList.push_back({.HeroCode = "Hero_001", .HasEvolution1 = true});
    // Talent 1 is already owned and is passed over, so the second entry is the one granted.
    EXPECT_EQ(grantTalent(record, {{"Hero_001", 1}, {"Hero_001", 2}}), "获取: Hero_001天赋2 (图鉴查看天赋信息)");
    EXPECT_TRUE(record.heroDataList[0].HasEvolution2);
    // A hero never owned comes with its first talent, whatever the entry's index.
    EXPECT_EQ(grantTalent(record, {{"Hero_001", 2}, {"Hero_009", 2}}), "获取: Hero_009天赋 (图鉴查看天赋信息)");
    // The call above skipped Hero_001's second talent, owned since the first grant, and added one
    // new hero entry.
    ASSERT_EQ(record.heroDataList.size(), 2u);
    EXPECT_TRUE(record.heroDataList[1].HasEvolution1);
    EXPECT_FALSE(record.heroDataList[1].HasEvolution2);
    EXPECT_EQ(record.heroDataList[1].Lv, 1);
}

TEST(TournamentPrize, PlaceIsTheLastRowWithThePlayer)
{
    auto me = player("我");
    me->isMe = true;
    // Rows count from 1, so the second row is place 2.
    EXPECT_EQ(placeOf({player("a"), me, player("b")}, 8), 2);
    EXPECT_EQ(placeOf({player("a")}, 8), TournamentPrize::kNoPlace);
}

// --- The countdown

TEST(RoundCountdown, RunsOnGameTimeAndTurnsRedInTheLastSeconds)
{
    RoundCountdown clock;
    int finished = 0;
    // Counts the calls, to show that the end is announced exactly once.
    clock.onFinish = [&] { ++finished; };
    EXPECT_EQ(clock.text(), "01:00");
    EXPECT_EQ(clock.tint(), RoundCountdown::Tint::Grey);
    clock.start(1);
    // Starting a running clock again must not disturb it: the time checked below still fits a
    // single start.
    clock.start(1);
    EXPECT_EQ(clock.tint(), RoundCountdown::Tint::Own);
    // Fifty seconds at speed 1: no speed change, yet the last ten seconds are red.
    for (int frame = 0; frame < 50 * 60 + 1; ++frame)
        clock.frame(1.0f / 60, 1);
    EXPECT_EQ(clock.tint(), RoundCountdown::Tint::Red);
    // The extra frame leaves slightly less than ten seconds. The text rounds up, so it still shows
    // 10.
    EXPECT_EQ(clock.text(), "00:10");
    // A speed of 0 is a pause, whose grey goes before the red of the last seconds.
    clock.frame(0, 0);
    EXPECT_EQ(clock.tint(), RoundCountdown::Tint::Grey) << "paused";
    clock.frame(9.8f, 1);
    // About 0.18 seconds remain, shown as a full second because of the rounding up; zero appears
    // only when the clock has finished.
    EXPECT_EQ(clock.text(), "00:01");
    EXPECT_EQ(finished, 0);
    clock.frame(0.2f, 1);
    EXPECT_EQ(clock.text(), "00:00");
    EXPECT_EQ(finished, 1);
    clock.frame(1, 1);
    EXPECT_EQ(finished, 1);
}

TEST(RoundCountdown, StartsRedOnlyWhenShorterThanTheWarning)
{
    RoundCountdown clock;
    // Eight seconds is less than the ten-second warning, so the clock is red from its first
    // moment.
    clock.totalSeconds = 8;
    clock.start(1);
    EXPECT_EQ(clock.tint(), RoundCountdown::Tint::Red);
    EXPECT_EQ(RoundCountdown::format(125), "02:05");
}

// --- The camera

TEST(MapCameraRules, BoundsDragAndZoom)
{
    MapCameraRules camera;
    // A map 41 wide, 25 high at x = 80; a 16:9 view of half-height 5 shows 17.8 × 10.
    camera.setup({80, 0}, {80, 0}, {41, 25}, 5, 16.0f / 9.0f);
    EXPECT_EQ(camera.position(), glm::vec2(80, 0));
    // The view's centre may travel the map's width less the view's: 41 - 17.78, about 23.2.
    EXPECT_NEAR(camera.bounds().maxX - camera.bounds().minX, 41 - 160.0f / 9.0f, 1e-4);
    // Holding the pointer still after a drag keeps the view still.
    camera.press({82, 1});
    // The pointer went from (82, 1) to (80, 0), so the view moves the opposite way by (2, 1), from
    // (80, 0) to (82, 1).
    camera.drag({80, 0});
    const glm::vec2 afterDrag = camera.position();
    EXPECT_EQ(afterDrag, glm::vec2(82, 1));
    // The pointer has not moved on the screen, but its world position went along with the view:
    // (80, 0) + (2, 1) is the pressed point again, so nothing is left to move.
    camera.drag(glm::vec2(80, 0) + (afterDrag - glm::vec2(80, 0)));
    EXPECT_EQ(camera.position(), afterDrag);
    // A wheel step of +0.1 narrows the view by 0.2; zoom stays within 3 and 10.
    camera.zoom(-2 * 0.1f);
    EXPECT_NEAR(camera.size(), 4.8f, 1e-5);
    // 4.8 + 100 is far beyond the range and stops at the upper limit.
    camera.zoom(100);
    EXPECT_EQ(camera.size(), 10);
    // A map narrower than the view: centred on it horizontally, still free to move vertically.
    MapCameraRules narrow;
    narrow.setup({160, 0}, {160, 0}, {30, 25}, 5, 16.0f / 9.0f);
    // Half-height 5 + 5 = 10 gives a view about 35.6 wide and 20 high: wider than the map's 30, so
    // the horizontal bounds meet at its centre, yet lower than its 25, which leaves 5 to move
    // vertically.
    narrow.zoom(5);
    EXPECT_EQ(narrow.bounds().minX, 160);
    EXPECT_EQ(narrow.bounds().maxX, 160);
    EXPECT_GT(narrow.bounds().maxY, narrow.bounds().minY);
    EXPECT_NEAR(MapCameraRules::pinchChange({0, 0}, {0, 0}, {100, 0}, {10, 0}), 0.1f, 1e-5);
}

} // namespace
} // namespace zorvak
