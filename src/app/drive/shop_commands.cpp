#include "app/drive/shop_commands.h"

#include "app/drive/script_driver.h"
#include "app/server_launch.h"
#include "engine/scene/game_object.h"
#include "game/core/records/lineup.h"
#include "game/core/state/game_man.h"
#include "game/shop/card/card_shop.h"
#include "game/versus/tournament/jbs_manager.h"
#include "platform/machine.h"
#include "platform/number_text.h"
#include "platform/random.h"

#include <fmt/format.h>

namespace zorvak {
namespace {

std::vector<std::string> splitAt(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find(separator, begin);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > begin)
            parts.emplace_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

/// Cards written "火焰冲击:2,刚毅:1": catalogue cards at those levels.
std::vector<std::shared_ptr<SkillCard>> cardsOf(std::string_view text)
{
    std::vector<std::shared_ptr<SkillCard>> cards;
    GameMan& game = GameMan::Instance();
    for (const std::string& entry : splitAt(text, ',')) {
        const std::vector<std::string> parts = splitAt(entry, ':');
        auto model = game.cardModel_dic.find(parts.front());
        if (!model)
            ScriptDriver::fail("no card \"" + parts.front() + "\"");
        const int level = parts.size() > 1 ? parseInt(parts[1]).value_or(1) : 1;
        cards.push_back(model->ToSkillCard(level));
    }
    return cards;
}

std::string cardsText(const std::vector<std::shared_ptr<SkillCard>>& cards)
{
    std::string text;
    for (const auto& card : cards)
        text += fmt::format("{}{}:{}", text.empty() ? "" : ",", card->SkillName, card->CardLv);
    return text;
}

std::string stateLine()
{
    GameMan& game = GameMan::Instance();
    int round = game.curSmallStageIndex + 1;
    if (game.playType == PlayType::天梯加赛模式)
        round = game.curTowerStageIndex + 1;
    else if (game.playType == PlayType::锦标赛模式)
        round = JBSManager::Instance().curRoundNo;
    std::string line = fmt::format("round {} coins {} heroes", round, plainText(game.shopCoin()));
    for (const auto& hero : game.HeroList)
        line += fmt::format(" {}[{}]", hero->HeroName, cardsText(hero->HeroSkillList));
    line += fmt::format(" box[{}] locks", cardsText(game.skillBoxCards));
    for (std::size_t i = 0; i < game.cardsLock.size(); ++i)
        line += game.cardsLock[i] && i < game.lockSCMList.size() && game.lockSCMList[i]
                    ? " " + game.lockSCMList[i]->SkillName + "@" + plainText(game.lockSCMList[i]->CardPrice)
                    : std::string(" -");
    if (game.playType == PlayType::天梯加赛模式) {
        const auto floor = static_cast<std::size_t>(game.curTowerStageIndex);
        line += fmt::format(" side {} map {}", game.curPlayerPos,
                            floor < game.towerOppoDataList.size() ? game.towerOppoDataList[floor].mapName : "-");
    }
    // The shop on screen holds the line-up in its containers until its fight button writes it back.
    if (auto* shop = dynamic_cast<CardShop*>(CardHost::current())) {
        line += " | shop";
        for (GameObject* container : shop->containers()) {
            std::vector<std::shared_ptr<SkillCard>> cards;
            for (const auto& entry : cardsIn(*container))
                cards.push_back(entry.second);
            if (container == shop->mySkillBG.get() || !cards.empty())
                line += fmt::format(" {}[{}]", container->name(), cardsText(cards));
        }
    }
    return line;
}

/// The run's arguments, shared by the set-ups of the three shops: `coins=20 heroes=Hero_001,Hero_002
/// hero1=火焰冲击:2 box=刚毅:1,刚毅:1`; `round=N` is the ladder round, the tower floor or the tournament round.
void setUpRun(const ScriptCommand& command, const std::function<void(int)>& round)
{
    GameMan& game = GameMan::Instance();
    for (const std::string& argument : command.arguments) {
        const auto equals = argument.find('=');
        const std::string key = argument.substr(0, equals);
        const std::string value = equals == std::string::npos ? std::string() : argument.substr(equals + 1);
        if (key == "round") {
            round(parseInt(value).value_or(1));
        } else if (key == "coins") {
            game.setShopCoin(parseFloat(value).value_or(0));
        } else if (key == "heroes") {
            for (const std::string& name : splitAt(value, ',')) {
                auto hero = game.heroModel_dic.find(name);
                if (!hero)
                    ScriptDriver::fail("no hero \"" + name + "\"");
                game.ChooseHero(hero->Clone());
            }
        } else if (key.starts_with("hero") && key.size() == 5) {
            const auto index = static_cast<std::size_t>(key[4] - '1');
            if (index >= game.HeroList.size())
                ScriptDriver::fail("no hero " + key.substr(4) + " in the run");
            game.HeroList[index]->HeroSkillList = cardsOf(value);
        } else if (key == "box") {
            game.skillBoxCards = cardsOf(value);
        } else if (key == "reinforce") {
            game.isNeedShopTo10 = true;
        } else {
            ScriptDriver::fail(command.verb + " does not know \"" + argument + "\"");
        }
    }
}

/// `ladder-match round=4 coins=20 heroes=Hero_001,Hero_002 hero1=火焰冲击:2 box=刚毅:1,刚毅:1 reinforce`
void setUpMatch(const ScriptCommand& command)
{
    GameMan& game = GameMan::Instance();
    game.InitNewFight();
    game.InitBattleData(StagePlayerData{});
    game.playType = PlayType::对战模式;
    setUpRun(command, [&game](int round) { game.curSmallStageIndex = round - 1; });
}

/// `tower-climb round=3 coins=12 heroes=...`: a climb after a ladder match, with the tower data of the real server.
void setUpClimb(const ScriptCommand& command)
{
    GameMan& game = GameMan::Instance();
    game.InitNewFight();
    game.InitBattleData(StagePlayerData{});
    if (!game.InitTowerFight())
        ScriptDriver::fail("the game server gave no tower data");
    setUpRun(command, [&game](int floor) { game.curTowerStageIndex = floor - 1; });
}

/// `tournament round=11 coins=5 heroes=...`: a tournament whose shop opens round N next (1 when none is named, which
/// resets the run).
void setUpTournament(const ScriptCommand& command)
{
    GameMan& game = GameMan::Instance();
    game.InitNewFight();
    game.playType = PlayType::锦标赛模式;
    JBSManager& tournament = JBSManager::Instance();
    tournament.InitJBS();
    setUpRun(command, [&tournament](int round) { tournament.curRoundNo = round - 1; });
}

} // namespace

void addShopCommands(ScriptDriver& driver)
{
    driver.addCommand("ladder-match", [](const ScriptCommand& command) { setUpMatch(command); });
    driver.addCommand("tower-climb", [](const ScriptCommand& command) { setUpClimb(command); });
    driver.addCommand("tournament", [](const ScriptCommand& command) { setUpTournament(command); });
    // The game's own server stopped and started again, so that a script can meet a server that does not answer.
    driver.addCommand("server", [](const ScriptCommand& command) {
        const std::string state = command.arguments.empty() ? std::string() : command.arguments.front();
        if (state == "off")
            stopLocalServer(settings());
        else if (state == "on" && !startLocalServer(settings()))
            ScriptDriver::fail("the game's own server does not start");
        else if (state != "on")
            ScriptDriver::fail("server takes on or off");
    });
    // The game's own server draws from a source of its own, seeded from the game's seed; a script reseeds the game's
    // source after the server's answers, so that what follows holds whatever those answers were.
    driver.addCommand("reseed", [](const ScriptCommand& command) {
        const std::optional<int> seed = command.arguments.empty() ? std::nullopt : parseInt(command.arguments.front());
        if (!seed)
            ScriptDriver::fail("reseed needs a number");
        rng().seed(static_cast<std::uint64_t>(*seed));
    });
    driver.addCommand("shop-state", [](const ScriptCommand&) { fmt::print("{}\n", stateLine()); });
    driver.addCommand("expect-state", [](const ScriptCommand& command) {
        const std::string line = stateLine();
        if (command.arguments.empty())
            ScriptDriver::fail("expect-state needs a text");
        const std::string& wanted = command.arguments.front();
        if (line.find(wanted) == std::string::npos)
            ScriptDriver::fail(fmt::format("the run state does not hold \"{}\": {}", wanted, line));
    });
}

} // namespace zorvak
