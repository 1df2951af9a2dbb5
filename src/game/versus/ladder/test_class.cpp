/*
 * Runs a whole opponent search as one routine started at creation: wait, ask the server, check the
 * line-up, store the opponent in BattleOppoData and GameMan, then load the shop. A missing or
 * unusable opponent ends the routine with isFindOpponent still false and no second try.
 */
#include "game/versus/ladder/test_class.h"

#include "engine/scene/world.h"
#include "game/core/state/game_man.h"
#include "game/units/common/common.h"
#include "game/versus/fight/versus_sides.h"
#include "game/versus/ladder/match_making.h"
#include "game/versus/protocol/battle_oppo_data.h"
#include "game/versus/protocol/game_server_client.h"
#include "game/versus/protocol/server_records.h"

namespace zorvak {
namespace {

constexpr std::size_t kMatchRounds = 10;
constexpr int kCoinPercent = 50;

} // namespace

std::optional<std::string> TestClass::storedSide(const std::vector<SamllStagePlayerData>& rounds)
{
    // The size is tested first, since reading the tenth entry of a shorter list would be out of
    // range.
    if (rounds.size() < kMatchRounds || rounds[kMatchRounds - 1].curHeroList.empty())
        return std::nullopt;
    // A first hero at x 4 gives 右; one at exactly 0 counts as left.
    return rounds[kMatchRounds - 1].curHeroList.front().pos_x > 0 ? "右" : "左";
}

void TestClass::onCreate()
{
    startRoutine(search());
}

Routine TestClass::search()
{
    co_await wait(static_cast<float>(Common::Rand(2, 4)));
    GameMan& game = GameMan::Instance();
    const PlayerData& player = game.record();
    std::optional<FoundLadder> found = GameServerClient().findLadder(player.score);
    if (!found) {
        PRed("TestClass: no opponent");
        co_return;
    }
    Ladder& record = found->ladder;
    std::optional<std::vector<SamllStagePlayerData>> rounds = ladderRounds(record);
    // A record without a tenth round to stand on is no opponent: a match needs all ten.
    const std::optional<std::string> side = rounds ? storedSide(*rounds) : std::nullopt;
    if (!side) {
        PRed("TestClass: the opponent's line-up is unusable");
        co_return;
    }
    if (record.UserName == player.name)
        record.UserName = Common::GetRandomName();
    game.curPlayerPos = playerSideFor(found->playPos, Common::百分比概率(kCoinPercent));
    if (Common::百分比概率(kRuinsChance))
        record.MapName = std::string(kRuinsMap);
    // The record's side is brought in line with where the tenth round stands, and the player gets
    // the other half.
    record.PlayPos = *side;
    game.curPlayerPos = versus_side::isRight(*side) ? "左" : "右";
    // Comes after the changes to name, map and side, so the fight scene reads the adjusted record.
    BattleOppoData::ladder = record;
    stagePlayerData = StagePlayerData{.playName = record.UserName, .score = record.Score, .stageData = *rounds};
    // Set before the pause, so the find is visible for five seconds before the shop opens.
    isFindOpponent = true;
    game.play2Name = stagePlayerData.playName == player.name ? Common::GetRandomName() : stagePlayerData.playName;
    co_await wait(kStartSeconds);
    // The shop's widgets reach the ladder shop only in the ladder's play mode.
    game.playType = PlayType::对战模式;
    game.InitBattleData(stagePlayerData);
    world().loadScene(kShopScene);
}

} // namespace zorvak
