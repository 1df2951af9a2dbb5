#include "app/drive/ladder_commands.h"

#include "app/drive/script_driver.h"
#include "engine/scene/world.h"
#include "game/core/state/game_man.h"
#include "game/versus/ladder/scene_1v1_fight.h"

#include <string>

namespace zorvak {

namespace {

constexpr int kDefaultHeroes = 3;

void prepareRound(int heroes)
{
    GameMan& game = GameMan::Instance();
    if (!game.battleRightData || game.battleRightData->stagePlayerData.stageData.empty())
        ScriptDriver::fail("ladder-lineup needs an opponent: search on \"2FindBattle\" first");
    if (game.curSmallStageIndex == 0 && game.HeroList.empty()) {
        const std::vector<std::string> names = game.InitwaitChooseHeros();
        for (const std::string& name : names) {
            if (static_cast<int>(game.HeroList.size()) == heroes)
                break;
            if (const auto model = game.heroModel_dic.find(name))
                game.ChooseHero(model->Clone());
        }
    }
    world().loadScene(Scene_1V1Fight::kSceneName);
}

} // namespace

void addLadderCommands(ScriptDriver& driver)
{
    driver.addCommand("ladder-lineup", [](const ScriptCommand& command) {
        const int heroes = command.arguments.empty() ? kDefaultHeroes : std::stoi(command.arguments[0]);
        prepareRound(heroes);
    });
}

} // namespace zorvak
