#include "app/drive/autoplay_ladder.h"

#include "app/drive/autoplay_steps.h"
#include "app/drive/script_driver.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "game/versus/ladder/find_battle_manage.h"
#include "game/versus/ladder/scene_1v1_fight.h"

#include <fmt/core.h>

#include <string>

namespace zorvak {
namespace {

/// Game time a whole match may take before the autoplay gives up.
constexpr float kMatchSeconds = 7200;
constexpr float kSceneWaitSeconds = 20;
constexpr float kLookSeconds = 0.25f;
constexpr float kGlideSeconds = 0.6f;
constexpr int kOffers = 5;
constexpr int kHeroPanels = 5;
constexpr int kCardsPerHero = 3;
constexpr int kHeroChoices = 3;
constexpr std::string_view kMenuScene = "1Menu";
constexpr std::string_view kShopScene = "3Shop";
constexpr std::string_view kStorage = "Canvas_商店/storage/mySkillBG";

/// Runs a step that may be refused (a covered button, a card that will not move); the match goes on either way.
bool tryRun(ScriptDriver& driver, const ScriptCommand& command)
{
    try {
        driver.run(command);
        return true;
    } catch (const ScriptDriver::StepFailure&) {
        return false;
    }
}

int childCount(const std::string& path)
{
    GameObject* object = world().find(path);
    return object ? object->childCount() : 0;
}

std::string heroContainer(int panel)
{
    const std::string number = std::to_string(panel);
    return "Canvas_商店/heroPanel" + number + "/cards" + number + "/heroBG" + number;
}

/// The matchmaking screen: search, then start as soon as an opponent shows.
void findOpponent(ScriptDriver& driver)
{
    driver.stepSeconds(kLookSeconds);
    for (int attempt = 0; attempt < 3 && world().scene().name() == FindBattleManage::kSceneName; ++attempt) {
        driver.run(tapText("寻找对手"));
        const bool found = driver.stepUntil(
            [] { return FindBattleManage::instance() && FindBattleManage::instance()->isFindOpponent; },
            kSceneWaitSeconds);
        if (found) {
            tryRun(driver, tapText("开始战斗"));
            waitForScene(driver, kShopScene, kSceneWaitSeconds);
            return;
        }
        // No opponent: the screen says so and offers the search again once its hint has gone.
        driver.stepSeconds(FindBattleManage::kTipSeconds + 1);
    }
    ScriptDriver::fail("matchmaking found no opponent");
}

constexpr std::string_view kInfoButtons = "Canvas_弹窗/InfoPanel/panel_info/panel/buttons/";
constexpr std::string_view kInfoClose = "Canvas_弹窗/InfoPanel/panel_info/panel/btn_close";
/// Storage cards kept when the box fills up; the rest are sold for room and coins.
constexpr int kKeptStorage = 6;
constexpr int kFullStorage = 9;

/// Opens a card's info panel and presses the first of `actions` it offers; closes the panel otherwise.
void actOnCard(ScriptDriver& driver, const std::string& card, std::initializer_list<std::string_view> actions)
{
    if (!tryRun(driver, tapPath(card)))
        return;
    driver.stepSeconds(kLookSeconds);
    for (std::string_view action : actions) {
        const std::string button = std::string(kInfoButtons) + std::string(action);
        if (pressable(button)) {
            tryRun(driver, tapPath(button));
            driver.stepSeconds(kGlideSeconds);
            return;
        }
    }
    if (pressable(std::string(kInfoClose)))
        tryRun(driver, tapPath(std::string(kInfoClose)));
    driver.stepSeconds(kLookSeconds);
}

std::string storageCard(int index)
{
    GameObject* storage = world().find(kStorage);
    if (!storage || index >= storage->childCount())
        return {};
    return std::string(kStorage) + "/" + storage->child(index).name();
}

/// Fuses what can be fused, then sells storage cards from the front while the box is nearly full, so that the coins
/// buy new cards (three equal ones merge into a stronger one) instead of lying idle.
void tidyStorage(ScriptDriver& driver)
{
    // A hero's card rises with two equal ones from the storage.
    for (int panel = 1; panel <= kHeroPanels; ++panel) {
        const std::string hero = heroContainer(panel);
        GameObject* container = shownObject(hero);
        for (int index = 0; container && index < container->childCount(); ++index)
            actOnCard(driver, hero + "/" + container->child(index).name(), {"btn_up", "btn_ronghe"});
    }
    for (int index = 0; index < childCount(std::string(kStorage)); ++index) {
        const std::string card = storageCard(index);
        const int before = childCount(std::string(kStorage));
        actOnCard(driver, card, {"btn_ronghe"});
        if (childCount(std::string(kStorage)) < before)
            --index;
    }
    if (childCount(std::string(kStorage)) < kFullStorage)
        return;
    while (childCount(std::string(kStorage)) > kKeptStorage) {
        const int before = childCount(std::string(kStorage));
        actOnCard(driver, storageCard(0), {"btn_del"});
        if (childCount(std::string(kStorage)) >= before)
            break;
    }
}

/// Buys what the coins allow, then moves the storage onto heroes with room; level-1 cards stay where they land.
void shopRound(ScriptDriver& driver)
{
    tidyStorage(driver);
    for (int offer = 1; offer <= kOffers; ++offer) {
        const std::string buy = fmt::format("Canvas_商店/SellCard{0}/btnBuy{0}", offer);
        if (pressable(buy))
            tryRun(driver, tapPath(buy));
    }
    driver.stepSeconds(kLookSeconds);
    for (int panel = 1; panel <= kHeroPanels; ++panel) {
        const std::string hero = heroContainer(panel);
        if (!shownObject(hero))
            continue;
        while (childCount(hero) < kCardsPerHero && childCount(std::string(kStorage)) > 0) {
            GameObject* storage = world().find(kStorage);
            const std::string card = std::string(kStorage) + "/" + storage->children().front()->name();
            const int before = childCount(hero);
            tryRun(driver, dragPath(card, hero));
            driver.stepSeconds(kGlideSeconds);
            if (childCount(hero) <= before)
                break;
        }
    }
}

/// One look at whatever the match shows; the verdict once the match-end panel is up.
std::optional<std::string> matchStep(ScriptDriver& driver)
{
    const std::string scene = world().scene().name();
    if (scene == Scene_1V1Fight::kSceneName) {
        if (shownObject("canvas_end/endPanel")) {
            GameObject* result = world().find("canvas_end/endPanel/panel/text_endResult");
            const std::string text = result && result->get<Label>() ? result->get<Label>()->text : std::string();
            if (text == "胜 利")
                return std::string("won");
            if (text == "失 败")
                return std::string("lost");
            if (text == "和 局")
                return std::string("draw");
        }
        if (pressable("canvas_roundEnd/panel_roundEnd/btn_nextRound")) {
            driver.stepSeconds(1);
            driver.run(tapPath("canvas_roundEnd/panel_roundEnd/btn_nextRound"));
            return std::nullopt;
        }
        if (pressable("canvas_bar/btn_go"))
            driver.run(tapPath("canvas_bar/btn_go"));
        driver.stepSeconds(1);
        return std::nullopt;
    }
    if (scene == kShopScene) {
        shopStep(driver);
        return std::nullopt;
    }
    driver.stepSeconds(kLookSeconds);
    return std::nullopt;
}

} // namespace

void shopStep(ScriptDriver& driver)
{
    // Guides and help pages close with the same button.
    if (driver.isShown("知道了")) {
        tryRun(driver, tapText("知道了"));
        driver.stepSeconds(kLookSeconds);
        return;
    }
    for (int choice = 0; choice < kHeroChoices; ++choice) {
        const std::string pick = fmt::format("Canvas_英雄选择/panel_HeroChoose/hero_{0}/btn_choose_{0}", choice);
        if (pressable(pick)) {
            driver.run(tapPath(pick));
            return;
        }
    }
    if (pressable("Canvas_商店/btn_开战")) {
        shopRound(driver);
        driver.run(tapPath("Canvas_商店/btn_开战"));
        driver.stepSeconds(kLookSeconds);
        return;
    }
    driver.stepSeconds(kLookSeconds);
}

std::string playLadderMatch(ScriptDriver& driver)
{
    enterVersusMode(driver, "天梯对战", FindBattleManage::kSceneName,
                    "autoplay ladder starts in the hub, the older menu or on the matchmaking screen");
    findOpponent(driver);
    std::optional<std::string> verdict;
    const bool ended = driver.stepUntil(
        [&] {
            verdict = matchStep(driver);
            return verdict.has_value();
        },
        kMatchSeconds);
    if (!ended)
        ScriptDriver::fail("the ladder match reached no end");
    driver.stepSeconds(1);
    return *verdict;
}

void autoplayLadder(ScriptDriver& driver)
{
    const std::string verdict = playLadderMatch(driver);
    driver.run(tapPath("canvas_end/endPanel/panel/btn_end"));
    if (findSceneRecipe(kMenuScene))
        waitForScene(driver, kMenuScene, kSceneWaitSeconds);
    fmt::print("ladder: {}\n", verdict);
}

} // namespace zorvak
