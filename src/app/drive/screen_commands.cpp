/*
 * Registers the script verbs that press, type, read and photograph the game, each as a function
 * held by the driver. A verb that touches a target turns it into a point through Screen::locate,
 * hands events to the event system, then steps the driver so that the game runs with them. The
 * reading verbs take a dump of the interface and, for texts, ask how they look when drawn. A step
 * that cannot be done ends in ScriptDriver::fail, which throws, so nothing after it in the verb
 * runs. The driver and the screen are captured by reference and must outlive the commands.
 */
#include "app/drive/screen_commands.h"

#include "app/drive/screen.h"
#include "app/drive/script_driver.h"
#include "app/drive/text_look.h"
#include "content/sheets/live_sheet.h"
#include "engine/input/event_system.h"
#include "engine/scene/world.h"
#include "engine/text/rich_text.h"
#include "engine/ui/ui_dump.h"
#include "engine/view/scene_camera.h"
#include "game/units/hero/hero_base.h"
#include "platform/number_text.h"
#include "platform/random.h"

#include <fmt/core.h>

#include <cmath>

namespace zorvak {
namespace {

constexpr int kMousePointer = 0;
constexpr int kDragFrames = 12;
constexpr float kDefaultWaitSeconds = 10;
/// A live sheet that has not finished its fights in this many frames (five minutes of game time) never will.
constexpr int kMostSheetFrames = 60 * 300;
constexpr float kMonkeyHoldSeconds = 0.7f;
/// What a monkey never presses: it must not end the game it is testing.
constexpr std::string_view kQuitWords[] = {"Quit", "Exit", "quit", "exit", "退出"};

// The target is located for a press, so a covered one fails the step here. `fail` never returns,
// which is what makes reading `*point` below valid.
glm::vec2 pressPoint(const ScriptCommand& command, std::size_t index)
{
    std::string why;
    const auto point = Screen::locate(argumentAt(command, index), command.quoted[index], true, why);
    if (!point)
        ScriptDriver::fail(why);
    return *point;
}

// Down and up fall in separate frames, so the game runs at least one frame with the pointer held.
// A tap takes 2 frames; a hold of 1 second takes 1 + 60 + 1 = 62. The last step lets the game run
// once after the release, before the next command looks at it.
void press(ScriptDriver& driver, glm::vec2 point, float holdSeconds)
{
    eventSystem().pointerDown(kMousePointer, point);
    driver.stepFrames(1);
    if (holdSeconds > 0)
        driver.stepSeconds(holdSeconds);
    eventSystem().pointerUp(kMousePointer, point);
    driver.stepFrames(1);
}

// Moves in kDragFrames equal parts, one a frame, so that the game sees a path and not a jump.
// `done` runs from 1/12 to 1: from x 0 to x 120 the moves land on 10, 20 and so on up to 120,
// which puts the pointer on `to` before the release.
void drag(ScriptDriver& driver, glm::vec2 from, glm::vec2 to)
{
    eventSystem().pointerDown(kMousePointer, from);
    driver.stepFrames(1);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        const float done = static_cast<float>(frame) / kDragFrames;
        eventSystem().pointerMove(kMousePointer, from + (to - from) * done);
        driver.stepFrames(1);
    }
    eventSystem().pointerUp(kMousePointer, to);
    driver.stepFrames(1);
}

// Looks for the words anywhere in the path, so a match in the name of a parent counts as well.
// Case matters, hence the two spellings of each English word in the list.
bool isQuit(const std::string& path)
{
    for (std::string_view word : kQuitWords)
        if (path.find(word) != std::string::npos)
            return true;
    return false;
}

/// Seeded random presses on whatever can be pressed, for `seconds` of real time: game time stands still while the
/// game is paused, and the monkey presses on then too.
void monkey(ScriptDriver& driver, float seconds, Random& chance)
{
    const double until = world().time().realTime + seconds;
    while (world().time().realTime < until) {
        // The list is taken anew each round, since the last gesture may have opened, closed or
        // covered something.
        std::vector<UiControl> controls;
        for (UiControl& control : takeUiDump().controls)
            if (!control.covered && !isQuit(control.path))
                controls.push_back(std::move(control));
        // With nothing to press, a frame must still be stepped: otherwise the loop would turn
        // without the game ever running on to a screen that has controls.
        if (controls.empty()) {
            driver.stepFrames(1);
            continue;
        }
        const UiControl& control = chance.pick(controls);
        const glm::vec2 point = control.rect.center();
        // One draw picks the gesture: 0 drags, 1 holds for 0.7 s, anything else taps. A control
        // that takes drags is dragged whatever was drawn.
        const int gesture = chance.range(0, 10);
        if (control.gesture == Gesture::Drag || gesture == 0) {
            const glm::vec2 to = point + glm::vec2{chance.range(-200.0f, 200.0f), chance.range(-200.0f, 200.0f)};
            drag(driver, point, to);
        } else {
            press(driver, point, gesture == 1 ? kMonkeyHoldSeconds : 0);
        }
        driver.stepFrames(chance.range(1, 20));
    }
}

/// Where the main camera stands and how much it shows, then one line for each unit on the field: its name, side,
/// position and hit points.
std::string unitLines()
{
    std::string lines;
    if (const SceneCamera* camera = SceneCamera::main()) {
        const glm::vec3 at = camera->object().transform().position();
        lines +=
            fmt::format("camera {},{} size {}\n", fixedText(at.x, 2), fixedText(at.y, 2), fixedText(camera->size, 2));
    }
    for (const HeroBase* unit : world().findAll<HeroBase>()) {
        const GameObject& object = unit->object();
        const glm::vec3 at = object.transform().position();
        // An empty tag prints as "-" so that the side keeps its place in the line. Dead units are
        // listed too, marked at the end.
        const std::string side = object.tag().empty() ? "-" : object.tag();
        lines +=
            fmt::format("unit {} {} {},{} hp {}/{}{}\n", unit->HeroName.empty() ? object.name() : unit->HeroName, side,
                        fixedText(at.x, 2), fixedText(at.y, 2), unit->Hp, unit->HpMax, unit->isLive ? "" : " dead");
    }
    return lines;
}

/// The editing keys by the names a script gives them.
TextKey textKeyNamed(const std::string& name)
{
    constexpr std::pair<std::string_view, TextKey> kKeys[] = {
        {"backspace", TextKey::Backspace}, {"delete", TextKey::Delete}, {"left", TextKey::Left},
        {"right", TextKey::Right},         {"home", TextKey::Home},     {"end", TextKey::End},
        {"enter", TextKey::Submit}};
    for (const auto& [known, key] : kKeys)
        if (name == known)
            return key;
    ScriptDriver::fail(fmt::format("there is no key \"{}\"", name));
}

// Reads a float and then holds it to whole numbers from 1 up: "3" gives 3, while "0", "2.5" and a
// word fail the step.
int timesArgument(const std::string& text)
{
    const auto times = parseFloat(text);
    if (!times || *times < 1 || *times != std::floor(*times))
        ScriptDriver::fail(fmt::format("\"{}\" is not a number of presses", text));
    return static_cast<int>(*times);
}

} // namespace

void addScreenCommands(ScriptDriver& driver, Screen& screen)
{
    driver.addCommand("tap", [&driver](const ScriptCommand& command) { press(driver, pressPoint(command, 0), 0); });
    driver.addCommand("hold", [&driver](const ScriptCommand& command) {
        press(driver, pressPoint(command, 0), secondsAt(command, 1, 1));
    });
    driver.addCommand("drag", [&driver](const ScriptCommand& command) {
        const glm::vec2 from = pressPoint(command, 0);
        std::string why;
        // The end is located without the press check, so a drag may finish on a spot that
        // something else covers; the start above must be free.
        const auto to = Screen::locate(argumentAt(command, 1), command.quoted[1], false, why);
        if (!to)
            ScriptDriver::fail(why);
        drag(driver, from, *to);
    });
    driver.addCommand("wheel", [&driver](const ScriptCommand& command) {
        const auto notches = parseFloat(argumentAt(command, 0));
        if (!notches)
            ScriptDriver::fail("wheel needs a number of notches");
        // The wheel turns where the pointer is; when there is no pointer position, it turns at the
        // middle of the design area for the scene's orientation.
        const glm::vec2 at = eventSystem().pointerPosition().value_or(designSize(world().scene().orientation()) / 2.0f);
        eventSystem().wheel(at, *notches);
        driver.stepFrames(1);
    });
    driver.addCommand("type", [&driver](const ScriptCommand& command) {
        if (!eventSystem().focused())
            ScriptDriver::fail("no text field has the focus");
        eventSystem().textInput(argumentAt(command, 0));
        driver.stepFrames(1);
    });
    driver.addCommand("key", [&driver](const ScriptCommand& command) {
        if (!eventSystem().focused())
            ScriptDriver::fail("no text field has the focus");
        const TextKey key = textKeyNamed(argumentAt(command, 0));
        const int times = command.arguments.size() > 1 ? timesArgument(command.arguments[1]) : 1;
        // The presses go in together before a single frame is stepped, so `key left 5` costs one
        // frame, not five.
        for (int i = 0; i < times; ++i)
            eventSystem().textKey(key);
        driver.stepFrames(1);
    });
    // Looks once at the screen as it stands, without stepping; `wait-for` is the one that gives a
    // target time to appear.
    driver.addCommand("expect", [](const ScriptCommand& command) {
        std::string why;
        if (!Screen::locate(argumentAt(command, 0), command.quoted[0], false, why))
            ScriptDriver::fail(why);
    });
    driver.addCommand("wait-for", [&driver](const ScriptCommand& command) {
        const std::string& target = argumentAt(command, 0);
        std::string why;
        // Each try writes to the same `why`, and stepUntil tries once more when the time is up, so
        // the failure tells what was wrong at the end of the wait.
        const auto shown = [&] { return Screen::locate(target, command.quoted[0], false, why).has_value(); };
        if (!driver.stepUntil(shown, secondsAt(command, 1, kDefaultWaitSeconds)))
            ScriptDriver::fail(why);
    });
    driver.addCommand("dump", [&driver, &screen](const ScriptCommand&) {
        // Zero frames move no time, but they begin the game if no earlier command has, so that
        // there is a scene to dump.
        driver.stepFrames(0);
        const UiDump dump = takeUiDump();
        std::vector<std::string> notes;
        const std::vector<TextLook> looks = lookOfTexts(screen, dump.texts);
        // `looks`, `notes` and `textsCovered` all go by the index of the text in the dump, so
        // their order must stay the same.
        for (std::size_t i = 0; i < looks.size(); ++i)
            notes.push_back(describeLook(looks[i]) + (dump.textsCovered[i] ? " covered" : ""));
        fmt::print("scene \"{}\"\n{}{}", world().scene().name(), formatUiDump(dump, notes), unitLines());
    });
    driver.addCommand("expect-readable", [&driver, &screen](const ScriptCommand&) {
        driver.stepFrames(0);
        const UiDump dump = takeUiDump();
        const std::vector<TextLook> looks = lookOfTexts(screen, dump.texts);
        // Faults are gathered over the whole screen and reported in one failure, so that a single
        // run shows them together.
        std::string faults;
        for (std::size_t i = 0; i < looks.size(); ++i) {
            // What an open panel or its veil lies over is not meant to be read until the panel closes.
            if (dump.textsCovered[i])
                continue;
            const std::string shown = shownText(dump.texts[i].text, dump.texts[i].rich);
            if (const auto fault = readingFault(shown, looks[i]))
                faults += fmt::format("\n  \"{}\" at {:g},{:g}: {}", shown, dump.texts[i].placement.rect.x,
                                      dump.texts[i].placement.rect.y, *fault);
        }
        if (!faults.empty())
            ScriptDriver::fail(fmt::format("texts that cannot be read on \"{}\":{}", world().scene().name(), faults));
    });
    driver.addCommand("expect-units", [&driver](const ScriptCommand& command) {
        // The units on the field that are alive, of one side ("P1", "P2").
        if (command.arguments.size() != 2)
            ScriptDriver::fail("expect-units takes a side and a count");
        driver.stepFrames(0);
        const std::string& side = command.arguments[0];
        const int wanted = std::stoi(command.arguments[1]);
        const auto units = world().findAll<HeroBase>();
        const auto alive = std::ranges::count_if(
            units, [&side](const HeroBase* unit) { return unit->isLive && unit->object().tag() == side; });
        if (alive != wanted)
            ScriptDriver::fail(fmt::format("{} units of {} alive, not {}", alive, side, wanted));
    });
    driver.addCommand("shot", [&screen](const ScriptCommand& command) {
        const std::string& file = argumentAt(command, 0);
        if (!screen.savePicture(file))
            ScriptDriver::fail(fmt::format("cannot save {}", file));
    });
    // A sheet is a registered scene "sheet/KIND" that lays out a family of pictures: it replaces the game's scene.
    driver.addCommand("sheet", [&driver, &screen](const ScriptCommand& command) {
        const std::string scene = "sheet/" + argumentAt(command, 0);
        const std::string& file = argumentAt(command, 1);
        // The game has to begin before the sheet is loaded: beginning is left to the first step,
        // and would otherwise happen in the steps after the load, on top of the sheet.
        driver.stepFrames(0);
        if (!world().loadSceneNow(scene))
            ScriptDriver::fail(fmt::format("there is no sheet \"{}\"", command.arguments[0]));
        driver.stepFrames(2);
        // A live sheet plays its cells' fights first; it is drawn once all are kept.
        for (int frame = 0; !LiveSheet::allDone(); ++frame) {
            // Tested before the step, so 60 * 300 = 18000 frames are played here, after the two
            // above, before the command gives up.
            if (frame == kMostSheetFrames)
                ScriptDriver::fail(fmt::format("the sheet \"{}\" is still playing", command.arguments[0]));
            driver.stepFrames(1);
        }
        if (!screen.savePicture(file))
            ScriptDriver::fail(fmt::format("cannot save {}", file));
    });
    driver.addCommand("monkey", [&driver](const ScriptCommand& command) {
        // Seeded once, at the first `monkey` of the process, from the game's own random source.
        // Later `monkey` commands go on with the sequence instead of starting it again, and
        // reseeding the game's source does not change it.
        static Random chance(rng().bits());
        monkey(driver, secondsAt(command, 0, 10), chance);
    });
}

} // namespace zorvak
