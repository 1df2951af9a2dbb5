/*
 * Puts a tournament into the game's shared state for a script and reads it back as one line of
 * text. prepareField fills the GameMan and JBSManager singletons and then asks for the round
 * scene, which works on what it finds there. tournament-out changes the same records later, and
 * tournamentState formats them for both the printing and the expecting command, so a script can
 * expect exactly what it sees printed.
 */
#include "app/drive/tournament_commands.h"

#include "app/drive/script_driver.h"
#include "engine/scene/world.h"
#include "game/core/state/game_man.h"
#include "game/versus/tournament/jbs_manager.h"
#include "game/versus/tournament/scene_map_list_manage.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

namespace zorvak {
namespace {

constexpr int kLineupHeroes = 3;
constexpr int kRounds = 10;
constexpr int kMaxOpponents = 7;

/// A stored player of the field: the same few catalogue heroes in every round, at their default points.
std::shared_ptr<JBSPlayerData> storedPlayer(int index, int hearts, const std::vector<std::string>& heroes)
{
    // The short name is derived from UserName, so that has to be set first. Sides alternate,
    // starting with 右 for index 0.
    auto record = std::make_shared<JBSPlayerData>();
    record->ladder.UserName = fmt::format("对手{}号", index + 1);
    record->ladder.PlayPos = index % 2 == 0 ? "右" : "左";
    record->shortName = JBSManager::GetShortName(record->ladder.UserName);
    record->battleHeartCount = hearts;
    SamllStagePlayerData lineup;
    // Each player starts one hero further along the list and wraps at its end: with 7 heroes,
    // index 5 gets heroes 5, 6 and 0. An empty list gives an empty lineup and avoids a modulo by
    // zero.
    for (int hero = 0; hero < kLineupHeroes && !heroes.empty(); ++hero)
        lineup.curHeroList.push_back(
            {.heroName = heroes[static_cast<std::size_t>(index + hero) % heroes.size()], .heroLv = 1});
    record->roundDatas.assign(kRounds, lineup);
    return record;
}

void prepareField(int opponents, int round, int hearts)
{
    GameMan& game = GameMan::Instance();
    game.playType = PlayType::锦标赛模式;
    std::vector<std::string> names;
    // Only heroes with a model in the catalogue are kept, which is why the lookup further down is
    // dereferenced without a check.
    for (const std::string& name : game.InitwaitChooseHeros())
        if (game.heroModel_dic.find(name))
            names.push_back(name);
    // A run that already has heroes keeps them, even if fewer than three.
    if (game.HeroList.empty())
        for (const std::string& name : names) {
            if (static_cast<int>(game.HeroList.size()) == kLineupHeroes)
                break;
            game.ChooseHero(game.heroModel_dic.find(name)->Clone());
        }
    JBSManager& state = JBSManager::Instance();
    // The new tournament is set up first, so that the map, round and hearts written after it
    // stand.
    state.InitJBS();
    state.curMapName = "密林";
    state.curRoundNo = round;
    state.meData->battleHeartCount = hearts;
    // The count is held to 0 to 7: asking for 9 gives seven opponents, -1 gives none.
    for (int index = 0; index < std::clamp(opponents, 0, kMaxOpponents); ++index)
        state.playerDataList.push_back(storedPlayer(index, hearts, names));
    world().loadScene(Scene_MapListManage::kSceneName);
}

std::string tournamentState()
{
    const JBSManager& state = JBSManager::Instance();
    // Players who are out stay in playerDataList with no hearts, so they are told apart by hearts
    // and not by the list's length.
    const int alive = static_cast<int>(
        std::ranges::count_if(state.playerDataList, [](const auto& record) { return record->battleHeartCount > 0; }));
    // The state can be asked for outside a round or before a tournament exists; the missing parts
    // then print as 0.
    const Scene_MapListManage* round = Scene_MapListManage::Instance();
    const GameMan& game = GameMan::Instance();
    return fmt::format("round {} maps {} side {} hearts {} alive {} out {} gold {}", state.curRoundNo,
                       round ? round->MapCount() : 0, state.curMePos, state.meData ? state.meData->battleHeartCount : 0,
                       alive, state.dealDataList.size(), game.playData ? game.playData->gold : 0);
}

} // namespace

void addTournamentCommands(ScriptDriver& driver)
{
    // The handler keeps a reference to the driver, which must outlive it. Two frames run before
    // the state is changed, and two more after the scene is requested, before the script goes on.
    driver.addCommand("tournament-field", [&driver](const ScriptCommand& command) {
        driver.stepFrames(2);
        const auto& given = command.arguments;
        const auto number = [&given](std::size_t at, int fallback) {
            return given.size() > at ? std::stoi(given[at]) : fallback;
        };
        prepareField(number(0, kMaxOpponents), number(1, 1), number(2, JBSPlayerData::kHearts));
        driver.stepFrames(2);
    });
    driver.addCommand("tournament-out", [](const ScriptCommand& command) {
        const int count = command.arguments.empty() ? 1 : std::stoi(command.arguments.front());
        JBSManager& state = JBSManager::Instance();
        int out = 0;
        // Players already without hearts are passed over and not counted, so a second call takes
        // the next ones in list order. From seven alive and none out, a COUNT of 2 leaves "alive 5
        // out 2".
        for (const auto& record : state.playerDataList)
            if (out < count && record->battleHeartCount > 0) {
                record->battleHeartCount = 0;
                state.dealDataList.push_back(record);
                ++out;
            }
    });
    driver.addCommand("tournament-state", [](const ScriptCommand&) { fmt::print("{}\n", tournamentState()); });
    driver.addCommand("expect-tournament", [](const ScriptCommand& command) {
        const std::string line = tournamentState();
        // Each argument is looked up on its own as a plain part of the line, so their order is
        // free and "gold 10" also matches "gold 1030".
        for (const std::string& part : command.arguments)
            if (line.find(part) == std::string::npos)
                ScriptDriver::fail(fmt::format("the tournament state \"{}\" holds no \"{}\"", line, part));
    });
}

} // namespace zorvak
