/*
 * Plays a tournament by looking at the scene again and again and pressing at most one button per
 * look. autoplayTournament enters the mode, searches and starts, then gives stepUntil a condition
 * that calls tournamentStep. An empty answer means that the tournament goes on; a value is the
 * player's place and ends the loop. The ranking is left open by that last look, and
 * autoplayTournament presses its button afterwards.
 */
#include "app/drive/autoplay_tournament.h"

#include "app/drive/autoplay_steps.h"
#include "app/drive/script_driver.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/selectable.h"
#include "game/versus/tournament/scene_find_jbs_battle.h"
#include "game/versus/tournament/scene_jbs_shop.h"
#include "game/versus/tournament/scene_map_list_manage.h"

#include <fmt/core.h>

#include <optional>
#include <string>

namespace zorvak {
namespace {

/// Game time a whole tournament may take before the autoplay gives up: far more than its rounds.
constexpr float kTournamentSeconds = 7200;
constexpr float kSceneWaitSeconds = 20;
constexpr float kLookSeconds = 0.25f;
constexpr int kHeroChoices = 3;
constexpr std::string_view kMenuScene = "1Menu";
constexpr std::string_view kGameEnd = "canvas_rank/panel_结束排行版/panel/btn_gameEndOK";
constexpr std::string_view kRoundEnd = "canvas_roundEnd/panel_roundEnd/panel/btn_roundEndOK";
constexpr std::string_view kGo = "canvas_bar/btn_go";
constexpr std::string_view kShopFight = "Canvas_商店/btn_开战";

/// One look at whatever the tournament shows; the player's place once the ranking is up.
std::optional<int> tournamentStep(ScriptDriver& driver)
{
    const std::string scene = world().scene().name();
    if (scene == Scene_MapListManage::kSceneName) {
        const Scene_MapListManage* round = Scene_MapListManage::Instance();
        // The place is read from the round's prize, so both must exist before it is used. If the
        // button shows while there is no prize, the look goes on to the checks below.
        if (pressable(kGameEnd) && round && round->prize())
            return round->prize()->place;
        if (pressable(kRoundEnd)) {
            driver.stepSeconds(1);
            driver.run(tapPath(kRoundEnd));
            return std::nullopt;
        }
        if (pressable(kGo))
            driver.run(tapPath(kGo));
        // Runs whether or not Go could be pressed, so that game time passes while the round plays
        // out.
        driver.stepSeconds(1);
        return std::nullopt;
    }
    if (scene == Scene_JBSShop::kSceneName) {
        // A guide is closed before anything else in the shop, and the return lets the next look
        // read the screen afresh.
        if (driver.isShown("知道了")) {
            driver.run(tapText("知道了"));
            driver.stepSeconds(kLookSeconds);
            return std::nullopt;
        }
        for (int choice = 0; choice < kHeroChoices; ++choice) {
            // The number fills both places: choice 1 gives hero_1/btn_choose_1. The lowest number
            // that can be pressed wins.
            const std::string pick = fmt::format("Canvas_英雄选择/panel_HeroChoose/hero_{0}/btn_choose_{0}", choice);
            if (pressable(pick)) {
                driver.run(tapPath(pick));
                return std::nullopt;
            }
        }
        if (pressable(kShopFight)) {
            driver.run(tapPath(kShopFight));
            driver.stepSeconds(kLookSeconds);
            return std::nullopt;
        }
    }
    // Also reached in the shop when nothing there can be pressed yet.
    driver.stepSeconds(kLookSeconds);
    return std::nullopt;
}

} // namespace

void autoplayTournament(ScriptDriver& driver)
{
    enterVersusMode(driver, "锦标赛", Scene_FindJBSBattle::kSceneName,
                    "autoplay tournament starts in the hub, the older menu or at the tournament entry");
    driver.stepSeconds(kLookSeconds);
    driver.run(tapText("寻找对手"));
    if (!driver.stepUntil([&driver] { return driver.isShown("开始战斗"); }, kSceneWaitSeconds))
        ScriptDriver::fail("the tournament search found no field");
    driver.run(tapText("开始战斗"));
    std::optional<int> place;
    // The condition itself advances the game, since tournamentStep taps and steps the driver.
    const bool ended = driver.stepUntil(
        [&] {
            place = tournamentStep(driver);
            return place.has_value();
        },
        kTournamentSeconds);
    if (!ended)
        ScriptDriver::fail("the tournament reached no end");
    driver.stepSeconds(1);
    driver.run(tapPath(kGameEnd));
    // The menu is waited for only if a recipe for it is registered; otherwise the rank is printed
    // straight after the tap.
    if (findSceneRecipe(kMenuScene))
        waitForScene(driver, kMenuScene, kSceneWaitSeconds);
    fmt::print("tournament: rank {}\n", *place);
}

} // namespace zorvak
