/*
 * Checks how raw pointer input turns into presses, clicks, long presses, drags, wheel and pinch
 * events, and which object hears them. Small handler components append what they hear to one
 * shared list, and a test compares that list with the expected order. Input is fed to the event
 * system directly or through the tap and drag helpers, and time passes when the world is stepped
 * and the system updated. The press stays with the object it began on until it is released or
 * cancelled, and each kind of event goes to the nearest handler up the parents. The last tests use
 * the same input to close a panel by a press outside it.
 */
#include "ui/ui_test_scene.h"

#include "engine/input/pointer_handlers.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/outside_press_closer.h"
#include "engine/ui/ui_raycast.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace zorvak::testing {
namespace {

// Everything the handlers heard, in order. It is shared by all tests here, so the fixture empties
// it before each one.
std::vector<std::string> heard;

/// Hears every kind of pointer event and writes it down under its object's name.
class Listener : public Behaviour,
                 public PressHandler,
                 public ClickHandler,
                 public LongPressHandler,
                 public DragHandler,
                 public ScrollHandler,
                 public PinchHandler {
public:
    // Makes onPointerDown throw after it has written its entry, so the list still shows that the
    // handler was reached.
    bool throwOnDown = false;

    void onPointerDown(const PointerEvent&) override
    {
        note("down");
        if (throwOnDown)
            throw std::runtime_error("broken");
    }
    void onPointerUp(const PointerEvent&) override { note("up"); }
    void onPointerClick(const PointerEvent&) override { note("click"); }
    void onLongPress(const PointerEvent&) override { note("long"); }
    void onBeginDrag(const PointerEvent&) override { note("begin"); }
    void onDrag(const PointerEvent&) override { note("drag"); }
    void onEndDrag(const PointerEvent&) override { note("end"); }
    void onScroll(const PointerEvent& event) override
    {
        // The wheel value is cut to a whole number to keep the expected text simple.
        note("wheel " + std::to_string(static_cast<int>(event.wheel)));
    }
    void onPinch(const PinchEvent&) override { note("pinch"); }

private:
    void note(const std::string& what) { heard.push_back(object().name() + " " + what); }
};

/// Only clicks.
class ClickOnly : public Behaviour, public ClickHandler {
public:
    void onPointerClick(const PointerEvent&) override { heard.push_back(object().name() + " click"); }
};

/// Gives the press up as soon as it turns into a drag, as a panel that closes under the finger would.
class Canceller : public Behaviour, public DragHandler {
public:
    void onBeginDrag(const PointerEvent&) override
    {
        heard.push_back("begin");
        // The call comes from inside a handler of the very press it ends, so the event system must
        // cope with its presses changing while it delivers an event.
        eventSystem().cancelPresses();
    }
    void onDrag(const PointerEvent&) override { heard.push_back("drag"); }
    void onEndDrag(const PointerEvent&) override { heard.push_back("end"); }
};

class EventSystemTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        heard.clear();
        root = &canvas();
    }

    // Adds a panel that hears everything. The returned component also gives access to its object,
    // for tests that put children under it.
    Listener& listening(GameObject& parent, std::string name, Rect at)
    {
        return panel(parent, std::move(name), at).object().add<Listener>();
    }

    // The names of the objects hit at a point, topmost first, as the raycast returns them.
    static std::vector<std::string> namesAt(glm::vec2 point)
    {
        std::vector<std::string> names;
        for (const UiHit& hit : raycastUi(point))
            names.push_back(hit.object->name());
        return names;
    }

    GameObject* root = nullptr;
};

TEST_F(EventSystemTest, HitsComeTopFirstByCanvasOrderThenDrawingOrder)
{
    GameObject& back = panel(*root, "back", {0, 0, 300, 300}).object();
    panel(back, "child", {0, 0, 100, 100});
    panel(*root, "front", {50, 50, 100, 100});
    panel(canvas("Overlay", 5), "overlay", {0, 0, 100, 100});
    GameObject& lower = canvas("Lower", -1);
    panel(lower, "under", {0, 0, 100, 100});
    box(*root, "caption", {0, 0, 100, 100}).object().add<Label>().text = "字";
    // The overlay comes first for its canvas order of 5 and the lower canvas last for -1. On the
    // canvas between them "front" was added after "back" and so lies above it and its child, and a
    // child lies above its parent.
    EXPECT_EQ(namesAt({75, 75}), (std::vector<std::string>{"overlay", "front", "child", "back", "under"}))
        << "a label is no press target";
}

TEST_F(EventSystemTest, ACoveringPanelStopsPressesUnlessItsGroupLetsThemPass)
{
    listening(*root, "button", {0, 0, 100, 100});
    GameObject& cover = panel(*root, "cover", {0, 0, 750, 1335}).object();
    // The cover has no handler, yet it takes the press. Nothing is passed on to the button beneath
    // it.
    tap({50, 50});
    EXPECT_TRUE(heard.empty());

    auto& group = cover.add<CanvasGroup>();
    group.blocksPresses = false;
    tap({50, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"button down", "button up", "button click"}));

    group.blocksPresses = true;
    cover.setActive(false);
    heard.clear();
    tap({50, 50});
    EXPECT_EQ(heard.size(), 3u) << "a hidden panel covers nothing";
}

// One press of a single pointer: how long it is held, how far it has moved when it is released,
// and what the target should hear.
struct GestureCase {
    const char* name;
    float moveBy;
    int heldFrames;
    std::vector<std::string> expected;
};

// A move of 5 still counts as a tap and one of 30 as a drag. The move that starts the drag also
// gives the first drag event, and at the release "up" comes before "end". Neither a drag nor a
// long press ends in a click; 40 held frames are enough for a long press and 20 are not.
const GestureCase kGestures[] = {
    {.name = "a tap", .moveBy = 0, .heldFrames = 0, .expected = {"target down", "target up", "target click"}},
    {.name = "a tap that trembles under the threshold",
     .moveBy = 5,
     .heldFrames = 0,
     .expected = {"target down", "target up", "target click"}},
    {.name = "a drag",
     .moveBy = 30,
     .heldFrames = 0,
     .expected = {"target down", "target begin", "target drag", "target up", "target end"}},
    {.name = "a long press", .moveBy = 0, .heldFrames = 40, .expected = {"target down", "target long", "target up"}},
    {.name = "a hold too short for a long press",
     .moveBy = 0,
     .heldFrames = 20,
     .expected = {"target down", "target up", "target click"}},
};

TEST_F(EventSystemTest, ClickDragAndLongPressAreToldApart)
{
    listening(*root, "target", {0, 0, 200, 200});
    for (const GestureCase& gesture : kGestures) {
        heard.clear();
        eventSystem().pointerDown(0, {50, 50});
        // Both calls are needed for a held frame: the step lets time pass and the update lets the
        // event system look at how long the press has lasted.
        for (int frame = 0; frame < gesture.heldFrames; ++frame) {
            world().step();
            eventSystem().update();
        }
        const glm::vec2 end{50 + gesture.moveBy, 50};
        // A still gesture sends no move at all, so the cases without one test the release alone.
        if (gesture.moveBy > 0)
            eventSystem().pointerMove(0, end);
        eventSystem().pointerUp(0, end);
        EXPECT_EQ(heard, gesture.expected) << gesture.name;
    }
}

TEST_F(EventSystemTest, AHoldWithNoLongPressHandlerStillClicks)
{
    panel(*root, "plain", {0, 0, 200, 200}).object().add<ClickOnly>();
    eventSystem().pointerDown(0, {50, 50});
    // Sixty frames are longer than the 40 that give a long press above. With no handler for it the
    // press is not used up, and the release still clicks.
    for (int frame = 0; frame < 60; ++frame) {
        world().step();
        eventSystem().update();
    }
    eventSystem().pointerUp(0, {50, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"plain click"}));
}

TEST_F(EventSystemTest, AReleaseOverAnotherControlClicksNeither)
{
    listening(*root, "left", {0, 0, 100, 100});
    listening(*root, "right", {100, 0, 5, 100});
    // The distance from 50 to 102 would count as a drag. With a threshold of 1000 the lack of a
    // click can come just from the release lying over another control.
    eventSystem().setDragThreshold(1000);
    eventSystem().pointerDown(0, {50, 50});
    eventSystem().pointerUp(0, {102, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"left down", "left up"}));
}

TEST_F(EventSystemTest, EventsGoToTheFirstHandlerUpTheParents)
{
    GameObject& card = listening(*root, "card", {0, 0, 200, 200}).object();
    GameObject& icon = panel(card, "icon", {0, 0, 100, 100}).object();
    // The icon handles clicks and nothing else, so the press and the drag go up to the card. The
    // click of the later tap stops at the icon, although the card could hear clicks too.
    icon.add<ClickOnly>();
    drag({50, 50}, {150, 150});
    tap({50, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"card down", "card begin", "card drag", "card drag", "card up",
                                               "card end", "card down", "card up", "icon click"}));
}

TEST_F(EventSystemTest, PressesOnNoWidgetGoToTheWorldObjectTheHookFinds)
{
    GameObject& unit = world().createObject("unit");
    unit.add<Listener>();
    std::vector<glm::vec2> asked;
    // The hook notes each point it is asked about and finds the unit in the part to the right of x
    // 400.
    eventSystem().setWorldPressHook([&](glm::vec2 point) {
        asked.push_back(point);
        return point.x > 400 ? &unit : nullptr;
    });
    listening(*root, "button", {0, 0, 100, 100});
    tap({50, 50});
    EXPECT_TRUE(asked.empty()) << "a widget takes the press before the world";

    heard.clear();
    drag({500, 500}, {600, 500});
    EXPECT_EQ(heard,
              (std::vector<std::string>{"unit down", "unit begin", "unit drag", "unit drag", "unit up", "unit end"}));
    // The hook returns null for this point, so the list keeps the six entries of the drag before.
    tap({300, 300});
    EXPECT_EQ(heard.size(), 6u) << "a press on nothing reaches nothing";
}

TEST_F(EventSystemTest, WheelAndPinchGoToTheObjectUnderThem)
{
    listening(*root, "map", {0, 0, 750, 1335});
    // No pointer is down here: both events find their object by position, the wheel by the given
    // point and the pinch by its centre.
    eventSystem().wheel({10, 10}, -2);
    eventSystem().pinch({.center = {300, 300}, .distance = 120, .previousDistance = 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"map wheel -2", "map pinch"}));
}

TEST_F(EventSystemTest, AThrowingHandlerIsAFaultAndThePressGoesOn)
{
    listening(*root, "broken", {0, 0, 100, 100}).throwOnDown = true;
    // The handler throws on "down". The exception is kept as one fault, and the same press still
    // gets its "up" and its click.
    tap({50, 50});
    EXPECT_EQ(takeFaults().size(), 1u);
    EXPECT_EQ(heard, (std::vector<std::string>{"broken down", "broken up", "broken click"}));
}

TEST_F(EventSystemTest, CancelledPressesEndWithoutAClick)
{
    listening(*root, "held", {0, 0, 100, 100});
    listening(*root, "dragged", {200, 0, 100, 100});
    eventSystem().pointerDown(1, {50, 50});
    eventSystem().pointerDown(2, {250, 50});
    // This move of 100 turns the second press into a drag, so the cancel meets one resting press
    // and one dragged one.
    eventSystem().pointerMove(2, {250, 150});
    // The entries for the presses and the start of the drag are dropped, so that the list shows
    // just what the cancel causes.
    heard.clear();
    eventSystem().cancelPresses();
    // The finger is lifted after its press was cancelled; this must add neither a second "up" nor
    // a click.
    eventSystem().pointerUp(1, {50, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"held up", "dragged up", "dragged end"}));
}

TEST_F(EventSystemTest, AHandlerMayEndThePressItIsHearing)
{
    panel(*root, "sheet", {0, 0, 300, 300}).object().add<Canceller>();
    // The press is cancelled while it hears "begin". The drag event that normally follows in the
    // same move is left out, and "end" comes once even though the helper goes on moving and
    // releasing.
    drag({50, 50}, {250, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"begin", "end"}));
    EXPECT_FALSE(eventSystem().isPressed(0));
}

TEST_F(EventSystemTest, TwoFingersArePressedApart)
{
    listening(*root, "left", {0, 0, 100, 100});
    listening(*root, "right", {200, 0, 100, 100});
    // Each pointer id has its own press, so releasing one finger clicks its own target and leaves
    // the other press waiting.
    eventSystem().pointerDown(1, {50, 50});
    eventSystem().pointerDown(2, {250, 50});
    EXPECT_EQ(eventSystem().pressedCount(), 2);
    eventSystem().pointerUp(1, {50, 50});
    eventSystem().pointerUp(2, {250, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"left down", "right down", "left up", "left click", "right up",
                                               "right click"}));
}

class OutsidePressTest : public EventSystemTest {
protected:
    void SetUp() override
    {
        // The base fixture has to run first, because it creates the root canvas that the panel and
        // the closer are added to.
        EventSystemTest::SetUp();
        info = &panel(*root, "info", {100, 100, 300, 300}).object();
        // The button lies in the panel's corner and covers the point 150, 150, where both the
        // button and the panel's background are hit.
        panel(*info, "btn_close", {0, 0, 100, 100});
        auto& closer = root->add<OutsidePressCloser>();
        closer.targetPanel = info;
    }

    // Opens the panel again before the press, so that an earlier press that closed it has no
    // influence, and tells whether it is still open after the release.
    bool pressLeavesOpen(glm::vec2 point)
    {
        info->setActive(true);
        eventSystem().pointerDown(0, point);
        eventSystem().pointerUp(0, point);
        return info->activeSelf();
    }

    GameObject* info = nullptr;
};

TEST_F(OutsidePressTest, APressClosesThePanelUnlessThePanelItselfIsUnderIt)
{
    EXPECT_TRUE(pressLeavesOpen({300, 300}));
    EXPECT_TRUE(pressLeavesOpen({150, 150})) << "the panel's background lies under its button";
    EXPECT_FALSE(pressLeavesOpen({600, 600}));
    // Without its own background as a target the panel is no longer hit at this point, just its
    // button is, and the press closes it.
    info->get<Image>()->raycastTarget = false;
    EXPECT_FALSE(pressLeavesOpen({150, 150})) << "a child of the panel does not count as the panel";
    // With a name set, a hit on an object of that name counts as inside, so the same point now
    // leaves the panel open.
    root->get<OutsidePressCloser>()->insideName = "btn_close";
    EXPECT_TRUE(pressLeavesOpen({150, 150}));
}

} // namespace
} // namespace zorvak::testing
