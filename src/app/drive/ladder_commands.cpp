/*
 * Reads and prepares the ladder state kept in GameMan and BattleOppoData, so that a script can
 * check a match or go straight into a fight. The printing and the checking command share one line
 * of text built afresh from the record and the history. The line-up command instead changes the
 * shared state and loads the fight scene last, once everything is set.
 */
#include "app/drive/ladder_commands.h"

#include "app/drive/script_driver.h"
#include "engine/scene/world.h"
#include "game/core/state/game_man.h"
#include "game/versus/ladder/scene_1v1_fight.h"
#include "game/versus/protocol/battle_oppo_data.h"

#include <fmt/core.h>

#include <string>

namespace zorvak {

namespace {

constexpr int kDefaultHeroes = 3;

void prepareRound(int heroes, int round, const std::string& state, const std::string& map)
{
    if (!map.empty())
        BattleOppoData::ladder.MapName = map;
    GameMan& game = GameMan::Instance();
    if (!game.battleRightData || game.battleRightData->stagePlayerData.stageData.empty())
        ScriptDriver::fail("ladder-lineup needs an opponent: search on \"2FindBattle\" first");
    if (game.curSmallStageIndex == 0 && game.HeroList.empty()) {
        const std::vector<std::string> names = game.InitwaitChooseHeros();
        for (const std::string& name : names) {
            // Tested before each pick, so 0 heroes picks none, and a waiting list shorter than the
            // request simply gives fewer.
            if (static_cast<int>(game.HeroList.size()) == heroes)
                break;
            // The match gets a clone, so the model in the dictionary stays apart from the chosen
            // hero. A name without a model is passed over.
            if (const auto model = game.heroModel_dic.find(name))
                game.ChooseHero(model->Clone());
        }
    }
    // Rounds count from one but the index from zero: round 4 stores 3. Round 0, the default,
    // leaves the current index alone.
    if (round > 0)
        game.curSmallStageIndex = round - 1;
    if (!state.empty())
        game.curBattleAddState = state;
    world().loadScene(Scene_1V1Fight::kSceneName);
}

/// The player's ladder record and history in one line.
std::string ladderState()
{
    GameMan& game = GameMan::Instance();
    const PlayerData& record = game.record();
    const LadderHis& history = game.EnsureLadderHis();
    std::string line = fmt::format("matches {} won {} lost {} score {} history {}", record.ladderCount,
                                   record.ladderWin, record.ladderFail, record.score, history.list.size());
    // An empty history has no front entry to read, so the line then goes without its "last" and
    // "round" parts.
    if (!history.list.empty())
        line += fmt::format(" last {} round {}", history.list.front().gameResult, history.list.front().round);
    line += fmt::format(" uploaded {}", Scene_1V1Fight::lastUploadId() > 0 ? "yes" : "no");
    return line;
}

} // namespace

void addLadderCommands(ScriptDriver& driver)
{
    driver.addCommand("ladder-state", [](const ScriptCommand&) { fmt::print("{}\n", ladderState()); });
    driver.addCommand("expect-ladder", [](const ScriptCommand& command) {
        const std::string line = ladderState();
        // Each text is looked for on its own as a plain substring, so the order of the arguments
        // does not matter.
        for (const std::string& part : command.arguments)
            if (line.find(part) == std::string::npos)
                ScriptDriver::fail(fmt::format("the ladder state \"{}\" holds no \"{}\"", line, part));
    });
    driver.addCommand("ladder-score", [](const ScriptCommand& command) {
        // A player further up the ladder: matchmaking looks for opponents near this score.
        if (command.arguments.size() != 1)
            ScriptDriver::fail("ladder-score takes one score");
        GameMan::Instance().record().score = std::stoi(command.arguments[0]);
    });
    driver.addCommand("ladder-lineup", [&driver](const ScriptCommand& command) {
        // A shop that has just loaded sets up its round at its first frame; let it, so that it does not undo this.
        driver.stepFrames(2);
        const auto& given = command.arguments;
        const int heroes = given.empty() ? kDefaultHeroes : std::stoi(given[0]);
        const int round = given.size() > 1 ? std::stoi(given[1]) : 0;
        // A missing argument becomes an empty string, which prepareRound takes as "leave as it
        // is": "ladder-lineup 3 4" sets index 3 and keeps the state and map.
        const auto text = [&given](std::size_t at) { return given.size() > at ? given[at] : std::string(); };
        prepareRound(heroes, round, text(2), text(3));
    });
}

} // namespace zorvak
