/*
 * Plays a ladder match, then climbs the tower from its end panel until a floor ends the climb or
 * the older menu comes up. autoplayTower owns the floor number and the last floor's result, and
 * climbStep updates them by reference, because they must outlast the scene that showed them. Shop
 * rounds go to the ladder's shopStep. An empty answer from climbStep keeps the loop going; a text
 * is the closing report.
 */
#include "app/drive/autoplay_tower.h"

#include "app/drive/autoplay_ladder.h"
#include "app/drive/autoplay_steps.h"
#include "app/drive/script_driver.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "game/core/state/game_man.h"
#include "game/versus/ladder/scene_1v1_fight.h"
#include "game/versus/tower/scene_tower_1v1_fight.h"

#include <fmt/core.h>

#include <optional>
#include <string>

namespace zorvak {
namespace {

/// Game time a whole climb may take before the autoplay gives up.
constexpr float kClimbSeconds = 7200;
constexpr float kSceneWaitSeconds = 20;
constexpr float kLookSeconds = 0.25f;
constexpr std::string_view kMenuScene = "1Menu";
constexpr std::string_view kLadderShop = "3Shop";
constexpr std::string_view kTowerButton = "canvas_end/endPanel/panel/line_tower";
constexpr std::string_view kEndButton = "canvas_end/endPanel/panel/btn_end";
constexpr std::string_view kNextButton = "canvas_roundEnd/panel_roundEnd/btn_nextRound";
constexpr std::string_view kGoButton = "canvas_bar/btn_go";

// Gives an empty text when the object or its label is missing, which the comparisons in climbStep
// then count as not won. It does not check that the object is shown, so callers test a button of
// the same panel first.
std::string labelText(std::string_view path)
{
    GameObject* object = world().find(path);
    const Label* label = object ? object->get<Label>() : nullptr;
    return label ? label->text : std::string();
}

// Needs the end panel to be up, since the tap goes to that panel's button.
void home(ScriptDriver& driver)
{
    driver.run(tapPath(kEndButton));
    if (!driver.stepUntil([] { return world().scene().name() == kMenuScene; }, kSceneWaitSeconds))
        ScriptDriver::fail("the older menu did not come");
}

/// The floor a climb ended on, once it has; steps the climb on otherwise.
std::optional<std::string> climbStep(ScriptDriver& driver, int& floor, std::optional<bool>& floorWon)
{
    const std::string scene = world().scene().name();
    // A climb can also end by a round-end button that leads to the menu. The last floor seen is
    // then reported, for example "floor 3 lost". Until a result has been seen, the menu does not
    // count as an end.
    if (scene == kMenuScene && floorWon)
        return fmt::format("floor {} {}", floor, *floorWon ? "won" : "lost");
    if (scene == Scene_Tower1V1Fight::kSceneName) {
        // Adds one while Go can still be pressed: index 2 gives floor 3 before the start and floor
        // 2 once Go is gone, unless the index has moved on by then. The value is kept for looks at
        // other scenes.
        floor = GameMan::Instance().curTowerStageIndex + (pressable(kGoButton) ? 1 : 0);
        if (pressable(kEndButton)) {
            driver.stepSeconds(1);
            // The result is read before home leaves the scene and its label behind. Any text but
            // this one counts as lost.
            floorWon = labelText("canvas_end/endPanel/panel/text_endResult") == "胜 利";
            const std::string ended = fmt::format("floor {} {}", floor, *floorWon ? "won" : "lost");
            home(driver);
            return ended;
        }
        if (pressable(kNextButton)) {
            // Stored before the tap below, because the next look may already find the menu and
            // need it.
            floorWon = labelText("canvas_roundEnd/panel_roundEnd/head/text_roundPingJia") == "胜!";
            // A won floor leads on to the next one; each floor says how it went as it ends.
            if (*floorWon)
                fmt::print("tower: floor {} won\n", floor);
            driver.stepSeconds(1);
            driver.run(tapPath(kNextButton));
            return std::nullopt;
        }
        if (pressable(kGoButton))
            driver.run(tapPath(kGoButton));
        driver.stepSeconds(1);
        return std::nullopt;
    }
    // Must come before the shop check below, which accepts the same scene and would hand the
    // choice of opponent to shopStep.
    if (scene == Scene_1V1Fight::kTowerShopScene && driver.isShown("挑战TA")) {
        // The first climb offered is as good as the other.
        driver.run(tapText("挑战TA"));
        driver.stepSeconds(kLookSeconds);
        return std::nullopt;
    }
    if (scene == kLadderShop || scene == Scene_1V1Fight::kTowerShopScene) {
        shopStep(driver);
        return std::nullopt;
    }
    driver.stepSeconds(kLookSeconds);
    return std::nullopt;
}

} // namespace

void autoplayTower(ScriptDriver& driver)
{
    // The match leaves its end panel up, and both the tower button and home depend on that.
    const std::string verdict = playLadderMatch(driver);
    fmt::print("ladder: {}\n", verdict);
    // A draw passes the first test, so there the tower button alone decides.
    if (verdict == "lost" || !pressable(kTowerButton)) {
        home(driver);
        fmt::print("tower: not reached\n");
        return;
    }
    driver.run(tapPath(kTowerButton));
    driver.stepSeconds(1);
    if (world().scene().name() == Scene_1V1Fight::kSceneName) {
        // No tower data, or no tower in this build: the end panel stays, and so does the player.
        home(driver);
        fmt::print("tower: not reached\n");
        return;
    }
    int floor = 0;
    std::optional<bool> floorWon;
    std::optional<std::string> ended;
    const bool done = driver.stepUntil(
        [&] {
            ended = climbStep(driver, floor, floorWon);
            return ended.has_value();
        },
        kClimbSeconds);
    if (!done)
        ScriptDriver::fail("the tower climb reached no end");
    fmt::print("tower: {}\n", *ended);
}

} // namespace zorvak
