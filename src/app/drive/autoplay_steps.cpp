/*
 * Turns taps and drags into script commands and answers what the current scene shows, so that
 * autoplay code acts through the same driver as a script. A tap names its target by path or by
 * text. pressable builds on shownObject, and enterVersusMode chains taps and scene waits, one leg
 * for each scene still ahead.
 */
#include "app/drive/autoplay_steps.h"

#include "app/drive/script_driver.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/selectable.h"

#include <fmt/core.h>

#include <string>

namespace zorvak {
namespace {

constexpr std::string_view kHubScene = "1TabMain";
constexpr std::string_view kMenuScene = "1Menu";
constexpr float kSceneWaitSeconds = 20;
constexpr float kLookSeconds = 0.25f;

} // namespace

ScriptCommand tapPath(std::string_view path)
{
    return ScriptCommand{.verb = "tap", .arguments = {std::string(path)}, .quoted = {false}};
}

ScriptCommand tapText(std::string_view text)
{
    // Differs from tapPath in the quoted flag alone: true marks the argument as text to look for,
    // false as an object path.
    return ScriptCommand{.verb = "tap", .arguments = {std::string(text)}, .quoted = {true}};
}

ScriptCommand dragPath(std::string_view from, std::string_view to)
{
    return ScriptCommand{.verb = "drag", .arguments = {std::string(from), std::string(to)}, .quoted = {false, false}};
}

GameObject* shownObject(std::string_view path)
{
    GameObject* object = world().find(path);
    return object && object->activeInHierarchy() ? object : nullptr;
}

bool pressable(std::string_view path)
{
    GameObject* object = shownObject(path);
    if (!object)
        return false;
    // A shown object without a Selectable counts as pressable, so true does not prove that there
    // is a control.
    const Selectable* control = object->get<Selectable>();
    return !control || control->isInteractable();
}

void waitForScene(ScriptDriver& driver, std::string_view name, float seconds)
{
    if (!driver.stepUntil([name] { return world().scene().name() == name; }, seconds))
        ScriptDriver::fail(fmt::format("scene \"{}\" did not come", name));
}

void enterVersusMode(ScriptDriver& driver, std::string_view modeButton, std::string_view entryScene,
                     std::string_view elsewhere)
{
    // The scene is read afresh before each leg, so a start in the hub runs on into the menu leg,
    // while a start in the entry scene passes both by.
    if (world().scene().name() == kHubScene) {
        // The hub shows its notices at its first frame.
        driver.stepSeconds(kLookSeconds);
        if (driver.isShown("知道了")) {
            driver.run(tapText("知道了"));
            driver.stepSeconds(kLookSeconds);
        }
        driver.run(tapText("对战"));
        waitForScene(driver, kMenuScene, kSceneWaitSeconds);
    }
    if (world().scene().name() == kMenuScene) {
        driver.stepSeconds(kLookSeconds);
        driver.run(tapText(modeButton));
        waitForScene(driver, entryScene, kSceneWaitSeconds);
    }
    if (world().scene().name() != entryScene)
        ScriptDriver::fail(std::string(elsewhere));
}

} // namespace zorvak
