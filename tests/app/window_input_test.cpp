/*
 * Feeds hand-made SDL events to a WindowInput and checks what reaches the event system. The mouse,
 * finger and key helpers fill one SDL_Event and pass it to handle. Tests then read pointer and
 * focus state from the global eventSystem(), and the events it passes on from a recorder object
 * living in the global world(). Both globals outlast a test, so the fixture resets them before and
 * after each one.
 */
#include "app/window_input.h"

#include "engine/input/event_system.h"
#include "engine/input/pointer_handlers.h"
#include "engine/render/window.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvak::testing {
namespace {

/// Hears everything the event system passes on.
class InputRecorder : public Behaviour, public PointerWatcher, public TextInputReceiver {
public:
    std::vector<PointerEvent> pointers;
    std::vector<PinchEvent> pinches;
    std::string typed;
    std::string composition;
    std::vector<TextKey> keys;

    void onPointerEvent(const PointerEvent& event, const std::vector<UiHit>&) override { pointers.push_back(event); }
    void onPinchEvent(const PinchEvent& event, const std::vector<UiHit>&) override { pinches.push_back(event); }
    // Typed text adds up over calls, whereas the composition below is replaced, so a test sees
    // only the latest preview.
    void onTextInput(std::string_view text) override { typed += text; }
    void onTextEditing(std::string_view text, int) override { composition = text; }
    void onTextKey(TextKey key) override { keys.push_back(key); }
};

/// Within a design pixel: the off-screen picture is not exactly half the canvas.
void expectNear(std::optional<glm::vec2> seen, glm::vec2 expected)
{
    // Guards the dereferences below. A failed ASSERT leaves only this helper, so the calling test
    // runs on.
    ASSERT_TRUE(seen);
    EXPECT_NEAR(seen->x, expected.x, 1);
    EXPECT_NEAR(seen->y, expected.y, 1);
}

/// An upright scene in an off-screen window of half the design size, so that a window point is two design pixels.
class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SDL reads this variable when its video side starts, so it has to be set before the
        // window is made. The 1 overrides a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        world().clear();
        world().startEmptyScene("input", Orientation::Portrait);
        eventSystem().reset();
        window = std::make_unique<Window>(WindowOptions{.offscreenSize = glm::ivec2{375, 667}});
        input = std::make_unique<WindowInput>(*window);
        // The world owns the recorder; this pointer is good only until TearDown clears the world.
        recorder = &world().createObject("recorder").add<InputRecorder>();
    }

    void TearDown() override
    {
        // The event system is reset while the recorder, which may hold its focus, still exists.
        // The input goes before the window it was built on.
        eventSystem().reset();
        input.reset();
        window.reset();
        world().clear();
    }

    // Returns what handle returns, which is false once the loop should end. The which argument
    // tells a real mouse from the copy SDL makes of a touch.
    bool mouse(Uint32 type, int x, int y, Uint32 which = 0)
    {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            // SDL_Event is a union whose members start with the type, so assigning a whole member
            // has to name the type again.
            event.motion = {.type = type, .which = which, .x = x, .y = y};
        } else {
            event.button = {.type = type, .which = which, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
        }
        return input->handle(event);
    }

    void finger(Uint32 type, SDL_FingerID id, float x, float y)
    {
        SDL_Event event{};
        // SDL gives touch positions as fractions of the window, so 0.5 is the middle, while the
        // mouse helper takes window points.
        event.tfinger = {.type = type, .fingerId = id, .x = x, .y = y};
        input->handle(event);
    }

    void key(SDL_Keycode code)
    {
        SDL_Event event{};
        event.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}};
        input->handle(event);
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<WindowInput> input;
    InputRecorder* recorder = nullptr;
};

TEST_F(WindowInputTest, TheMouseIsPointerZeroOnTheDesignCanvasAndTouchCopiesOfItAreLeftOut)
{
    mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    EXPECT_TRUE(eventSystem().isPressed(0));
    // Window y runs down, design y up.
    expectNear(eventSystem().pointerPosition(0), {200, 1335 - 200});
    mouse(SDL_MOUSEMOTION, 150, 100);
    mouse(SDL_MOUSEBUTTONUP, 150, 100);
    EXPECT_FALSE(eventSystem().isPressed(0));
    // The position outlives the release: window point (150, 100) is still read as about (300,
    // 1135).
    expectNear(eventSystem().pointerPosition(0), {300, 1135});

    mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);
    EXPECT_FALSE(eventSystem().isPressed(0)) << "a finger's mouse copy would press twice";
}

TEST_F(WindowInputTest, OneWheelNotchIsOneAndAFlippedWheelTurnsTheOtherWay)
{
    for (const auto direction : {SDL_MOUSEWHEEL_NORMAL, SDL_MOUSEWHEEL_FLIPPED}) {
        SDL_Event event{};
        // Both events carry the same amount and differ only in direction, so the sign change has
        // to come from handle.
        event.wheel = {.type = SDL_MOUSEWHEEL, .y = 1, .direction = static_cast<Uint32>(direction), .preciseY = 1};
        input->handle(event);
    }
    ASSERT_EQ(recorder->pointers.size(), 2u);
    EXPECT_EQ(recorder->pointers[0].wheel, 1);
    EXPECT_EQ(recorder->pointers[1].wheel, -1);
}

TEST_F(WindowInputTest, EachFingerIsAPointerOfItsOwnAndTwoMakeAPinch)
{
    finger(SDL_FINGERDOWN, 11, 0.3f, 0.5f);
    finger(SDL_FINGERDOWN, 22, 0.7f, 0.5f);
    EXPECT_EQ(eventSystem().pressedCount(), 2);
    EXPECT_FALSE(eventSystem().isPressed(0)) << "the mouse's pointer stays free";
    // On a canvas 750 wide the fingers start at 225 and 525. This move makes the distance 375; the
    // next one, to 150, makes it 450 with the centre at 375.
    finger(SDL_FINGERMOTION, 22, 0.8f, 0.5f);
    finger(SDL_FINGERMOTION, 11, 0.2f, 0.5f);
    ASSERT_EQ(recorder->pinches.size(), 1u) << "the first move only measures the starting distance";
    const PinchEvent& pinch = recorder->pinches.back();
    EXPECT_GT(pinch.distance, pinch.previousDistance);
    EXPECT_NEAR(pinch.center.x, 375, 1) << "halfway between the fingers, across the middle of the canvas";
    finger(SDL_FINGERUP, 22, 0.8f, 0.5f);
    finger(SDL_FINGERMOTION, 11, 0.1f, 0.5f);
    EXPECT_EQ(recorder->pinches.size(), 1u) << "one finger does not pinch";
    finger(SDL_FINGERUP, 11, 0.1f, 0.5f);
    EXPECT_EQ(eventSystem().pressedCount(), 0);
}

TEST_F(WindowInputTest, TypedTextReachesOnlyAFocusedFieldWhileTheSystemTakesIt)
{
    // Sent before anything has focus. The key list checked below holds a single Backspace, which
    // proves that this one was dropped.
    key(SDLK_BACKSPACE);
    EXPECT_FALSE(SDL_IsTextInputActive()) << "text input waits for a field";
    eventSystem().focus(*recorder);
    EXPECT_TRUE(SDL_IsTextInputActive());

    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    // The text is a fixed array inside the event, so it is copied in and must stay short. These
    // two characters take six bytes in UTF-8.
    std::strcpy(event.text.text, "游侠");
    input->handle(event);
    event = {};
    event.edit.type = SDL_TEXTEDITING;
    std::strcpy(event.edit.text, "you");
    event.edit.start = 3;
    input->handle(event);
    key(SDLK_BACKSPACE);
    key(SDLK_RETURN);
    // A letter key adds nothing to the list, since letters arrive as text input; only the editing
    // keys are passed on as a TextKey.
    key(SDLK_a);
    EXPECT_EQ(recorder->typed, "游侠");
    EXPECT_EQ(recorder->composition, "you");
    EXPECT_EQ(recorder->keys, (std::vector<TextKey>{TextKey::Backspace, TextKey::Submit}));

    eventSystem().blur();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(WindowInputTest, ClosingTheWindowEndsTheLoop)
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    EXPECT_FALSE(input->handle(event));
    // The false answer belongs to the quit event alone: an ordinary event after it is answered
    // with true again.
    EXPECT_TRUE(mouse(SDL_MOUSEMOTION, 1, 1));
}

} // namespace
} // namespace zorvak::testing
