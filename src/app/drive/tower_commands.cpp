/*
 * Prepares one floor of the tower climb for a script and reports the climb as one line of text.
 * prepareFloor fetches the tower data, picks and unpacks an opponent, writes both into TowerState
 * and GameMan, fills the heroes and opens the fight scene. towerState reads the same game state
 * back for tower-state and expect-tower.
 */
#include "app/drive/tower_commands.h"

#include "app/drive/script_driver.h"
#include "engine/scene/world.h"
#include "game/core/state/game_man.h"
#include "game/versus/protocol/game_server_client.h"
#include "game/versus/tower/scene_tower_1v1_fight.h"
#include "game/versus/tower/tower_climb.h"
#include "game/versus/tower/tower_state.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <string>

namespace zorvak {

namespace {

constexpr int kDefaultHeroes = 3;

// Floors below the top take the first offer of their own list, floor 1 from list11; from the top
// floor on it is the tower master. `floor` must be at least 1, as it indexes the array less one.
// The pointer leads into `data` and lasts no longer than it.
const X3Tower* offerOf(const TowerData& data, int floor)
{
    const std::vector<X3Tower>* lists[] = {&data.list11, &data.list12, &data.list13, &data.list14};
    if (floor >= tower::kFloors)
        return &data.TowerMaster;
    const std::vector<X3Tower>& offers = *lists[floor - 1];
    return offers.empty() ? nullptr : &offers.front();
}

void prepareFloor(int floor, std::optional<int> heroes)
{
    GameMan& game = GameMan::Instance();
    floor = std::clamp(floor, 1, tower::kFloors);
    // The player's score goes with the request. The lines after a failed check dereference the
    // result, so they rely on ScriptDriver::fail not returning.
    const std::optional<TowerData> data = GameServerClient().getTowerData(game.record().score);
    if (!data)
        ScriptDriver::fail("the game server gave no tower data");
    TowerState::towerData = *data;
    const X3Tower* offer = offerOf(*data, floor);
    // A floor without an offer and an offer that cannot be unpacked end in the same failure. It
    // comes before the run is touched, so heroes and stage stay as they were.
    const auto floors = offer ? towerFloors(*offer) : std::nullopt;
    if (!floors)
        ScriptDriver::fail(fmt::format("the tower data offers no readable climb for floor {}", floor));
    TowerState::curTowerData = *offer;
    game.towerOppoDataList = *floors;
    game.playType = PlayType::天梯加赛模式;
    // The game counts stages from 0, the commands from 1; towerState adds the 1 back.
    game.curTowerStageIndex = floor - 1;
    // Higher floors keep the recorded rounds, so a script can play floor 1 and then go on to floor
    // 2 in the same climb.
    if (floor == 1)
        game.towerPlayerData = TowerPlayerData{};
    // A named count replaces the run's heroes. With 0 the list is cleared and the loop below stops
    // at its first name, leaving the run empty.
    if (heroes)
        game.HeroList.clear();
    if (game.HeroList.empty()) {
        const int wanted = heroes.value_or(kDefaultHeroes);
        for (const std::string& name : game.InitwaitChooseHeros()) {
            if (static_cast<int>(game.HeroList.size()) == wanted)
                break;
            // A name without a model is skipped without counting, so later names fill its place.
            if (const auto model = game.heroModel_dic.find(name))
                game.ChooseHero(model->Clone());
        }
    }
    world().loadScene(Scene_Tower1V1Fight::kSceneName);
}

std::string towerState()
{
    const GameMan& game = GameMan::Instance();
    return fmt::format("floor {} recorded {} score {} uploads {}", game.curTowerStageIndex + 1,
                       game.towerPlayerData.towerRoundData.size(), game.record().score,
                       Scene_Tower1V1Fight::uploadedClimbs());
}

} // namespace

void addTowerCommands(ScriptDriver& driver)
{
    driver.addCommand("tower-floor", [](const ScriptCommand& command) {
        const auto& given = command.arguments;
        // A missing hero count is passed on as empty and not as 0, because 0 asks for a run
        // without heroes.
        prepareFloor(given.empty() ? 1 : std::stoi(given[0]),
                     given.size() > 1 ? std::optional<int>(std::stoi(given[1])) : std::nullopt);
    });
    driver.addCommand("tower-state", [](const ScriptCommand&) { fmt::print("{}\n", towerState()); });
    driver.addCommand("expect-tower", [](const ScriptCommand& command) {
        const std::string line = towerState();
        for (const std::string& part : command.arguments)
            if (line.find(part) == std::string::npos)
                ScriptDriver::fail(fmt::format("the tower state \"{}\" holds no \"{}\"", line, part));
    });
}

} // namespace zorvak
