/*
 * Works the slider, toggles, buttons and dropdown through setters and simulated pointer input,
 * then checks which listeners ran and what was drawn. Controls are placed at known canvas
 * positions under root, and a tap or drag has to land inside those rectangles. Drawing is checked
 * by running drawUi with a RecordingPainter.
 */
#include "ui/ui_test_scene.h"

#include "engine/scene/fault.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/recording_painter.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_draw_pass.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

namespace zorvak::testing {
namespace {

class ControlsTest : public UiTest {
protected:
    void SetUp() override
    {
        // The base class has to set up first, since canvas() builds on its scene.
        UiTest::SetUp();
        root = &canvas();
    }

    // Adds a 100 × 100 toggle with its left edge at x, so a tap at (x + 50, 50) hits its middle.
    // Changes are logged as the name with + for on and - for off. The listener refers to the
    // toggle and the fixture, so both must outlive its calls.
    Toggle& toggle(std::string name, float x)
    {
        auto& added = panel(*root, std::move(name), {x, 0, 100, 100}).object().add<Toggle>();
        added.onValueChanged.add(
            [this, &added](bool on) { changes.push_back(added.object().name() + (on ? "+" : "-")); });
        return added;
    }

    GameObject* root = nullptr;
    std::vector<std::string> changes;
};

TEST_F(ControlsTest, ASliderTellsItsListenersOnlyOfRealChanges)
{
    RectTransform& bar = box(*root, "volume", {100, 100, 200, 40});
    auto& slider = bar.object().add<Slider>();
    RectTransform& fill = box(bar.object(), "fill", {0, 0, 0, 0});
    slider.fillRect = fill;
    slider.setRange(0, 100);
    slider.setWholeNumbers(true);
    std::vector<float> heard;
    slider.onValueChanged.add([&](float value) { heard.push_back(value); });

    slider.setValue(100);
    slider.setValue(100);
    slider.setValue(50.4f);
    slider.setValue(150);
    slider.setValueWithoutNotify(10);
    // The repeated 100 is no change, 50.4 is rounded to 50, and 150 is clamped to 100, which is a
    // change from 50. The silent setter moves the value to 10 unheard.
    EXPECT_EQ(heard, (std::vector<float>{100, 50, 100}));
    EXPECT_EQ(slider.value(), 10);

    panel(bar.object(), "track", {0, 0, 200, 40});
    // The bar runs from 100 to 300, so pressing at 200 gives half the range and dragging to 250
    // gives 75. The press alone already moves the value, from 10 to 50.
    eventSystem().pointerDown(0, {200, 120});
    eventSystem().pointerMove(0, {250, 120});
    eventSystem().pointerUp(0, {250, 120});
    EXPECT_EQ(heard, (std::vector<float>{100, 50, 100, 50, 75}));
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.75f);
}

TEST_F(ControlsTest, TogglesInAGroupKeepOneOnAndReportOnlyChanges)
{
    auto& group = root->add<ToggleGroup>();
    Toggle& first = toggle("first", 0);
    Toggle& second = toggle("second", 100);
    first.setGroup(&group);
    second.setGroup(&group);
    first.setIsOn(true);
    first.setIsOn(true);
    tap({150, 50});
    tap({150, 50});
    // Switching the second toggle on turns the first off, and that is reported first. The second
    // tap on the lit toggle leaves no entry, since the group refuses to be left with none on.
    EXPECT_EQ(changes, (std::vector<std::string>{"first+", "first-", "second+"}));
    EXPECT_EQ(group.activeToggle(), &second);

    group.allowSwitchOff = true;
    tap({150, 50});
    EXPECT_EQ(group.activeToggle(), nullptr);
}

TEST_F(ControlsTest, ACheckmarkFollowsTheToggle)
{
    Toggle& alone = toggle("alone", 0);
    alone.checkmark = &world().createObject("tick", &alone.object());
    // The silent setter still updates the checkmark; it only leaves out the listeners, which is
    // why changes holds just the tap at the end.
    alone.setIsOnWithoutNotify(false);
    EXPECT_FALSE(alone.checkmark->activeSelf());
    tap({50, 50});
    EXPECT_TRUE(alone.checkmark->activeSelf());
    EXPECT_EQ(changes, (std::vector<std::string>{"alone+"}));
}

TEST_F(ControlsTest, AThrowingListenerIsAFaultAndTheOthersStillRun)
{
    Button& ok = button(*root, "ok", {0, 0, 100, 100});
    std::vector<int> ran;
    ok.onClick.add([&] { ran.push_back(1); });
    ok.onClick.add([] { throw std::runtime_error("broken handler"); });
    ok.onClick.add([&] { ran.push_back(3); });
    tap({50, 50});
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    // Listeners run in the order they were added. The exception is kept as a fault instead of
    // leaving tap, so the third one has its turn.
    EXPECT_THAT(takeFaults(), ::testing::ElementsAre(::testing::HasSubstr("broken handler")));
}

TEST_F(ControlsTest, ASwitchedOffButtonIgnoresTapsAndGreysOutWithItsCaption)
{
    Button& ok = button(*root, "ok", {0, 0, 100, 100});
    box(ok.object(), "caption", {0, 0, 100, 100}).object().add<Label>().text = "确定";
    int clicks = 0;
    ok.onClick.add([&] { ++clicks; });

    ok.setInteractable(false);
    tap({50, 50});
    RecordingPainter painter;
    drawUi(painter);
    EXPECT_EQ(clicks, 0);
    // The caption is a separate object below the button and is greyed along with it, though only
    // the button was switched off.
    EXPECT_TRUE(painter.pictures().at(0).greyed);
    EXPECT_TRUE(painter.findText("确定")->greyed);

    ok.setInteractable(true);
    panel(*root, "backdrop", {200, 200, 100, 100});
    // The button's own switch is on again, so from here the group on the canvas is the one thing
    // that blocks it.
    root->add<CanvasGroup>().interactable = false;
    tap({50, 50});
    EXPECT_EQ(clicks, 0) << "a switched-off group switches its controls off";
    // The recording would otherwise still begin with the pictures of the first drawing, and the
    // indexes below would read those.
    painter.clear();
    drawUi(painter);
    EXPECT_TRUE(painter.pictures().at(0).greyed);
    EXPECT_FALSE(painter.pictures().at(1).greyed) << "what is no control keeps its colours";
    root->get<CanvasGroup>()->interactable = true;
    tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, APressedButtonSinksWithItsContentsAndRisesOnRelease)
{
    Button& ok = button(*root, "ok", {0, 100, 100, 100});
    box(ok.object(), "caption", {0, 0, 100, 100}).object().add<Label>().text = "确定";
    // Draws afresh on each call, because a recording shows the state at the moment of drawing. The
    // caption sits at the button's own corner, so both values are 100 at rest and must sink by the
    // same amount.
    auto lowestY = [] {
        RecordingPainter painter;
        drawUi(painter);
        return std::pair{painter.pictures().at(0).placement.rect.y, painter.findText("确定")->placement.rect.y};
    };
    eventSystem().pointerDown(0, {50, 150});
    EXPECT_EQ(lowestY(), std::pair(100 - Selectable::kSinkPixels, 100 - Selectable::kSinkPixels));
    eventSystem().pointerUp(0, {50, 150});
    EXPECT_EQ(lowestY(), std::pair(100.0f, 100.0f));
}

TEST_F(ControlsTest, ADropdownOpensItsListAndChoosesARow)
{
    RectTransform& box_ = box(*root, "style", {100, 600, 300, 72});
    box_.object().add<Image>();
    auto& dropdown = box_.object().add<Dropdown>();
    dropdown.caption = &box(box_.object(), "caption", {0, 0, 300, 72}).object().add<Label>();
    // The caption is already set, so setting the options can write the first one into it without a
    // choice being made.
    dropdown.setOptions({"乡村布鲁斯", "迷幻电子", "摇滚电子"});
    std::vector<int> heard;
    dropdown.onValueChanged.add([&](int index) { heard.push_back(index); });
    EXPECT_EQ(dropdown.caption->text, "乡村布鲁斯");

    tap({250, 636});
    ASSERT_TRUE(dropdown.isShown());
    const Rect listBounds = rectTransformOf(*dropdown.list()).canvasBounds();
    // A row is as high as the box, 72, so three rows take 216 and reach from 384 up to the box's
    // lower edge at 600.
    EXPECT_EQ(listBounds, (Rect{100, 600 - 3 * 72, 300, 216})) << "the list opens below the box";
    // Rows run downwards from 600: the second covers 456 to 528, and this tap hits its middle at
    // 492.
    tap({250, 600 - 72 - 36});
    EXPECT_FALSE(dropdown.isShown());
    EXPECT_EQ(heard, (std::vector<int>{1}));
    EXPECT_EQ(dropdown.caption->text, "迷幻电子");

    tap({250, 636});
    tap({700, 1300});
    EXPECT_FALSE(dropdown.isShown()) << "a tap elsewhere closes the list";
    tap({250, 636});
    tap({250, 600 - 72 - 36});
    EXPECT_EQ(heard, (std::vector<int>{1})) << "choosing the chosen row is no change";

    dropdown.setOptions({"960*540"});
    // The chosen index 1 does not exist in the new list, so the value falls back to 0, without
    // telling the listeners.
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(heard.size(), 1u) << "new options do not count as a choice";
}

TEST_F(ControlsTest, ADropdownNearTheBottomOpensUpwards)
{
    RectTransform& box_ = box(*root, "low", {100, 20, 300, 72});
    auto& dropdown = box_.object().add<Dropdown>();
    dropdown.setOptions({"a", "b"});
    dropdown.show();
    // Two rows need 144 but only 20 is free below the box, so the list starts at its upper edge,
    // 20 + 72 = 92.
    EXPECT_EQ(rectTransformOf(*dropdown.list()).canvasBounds(), (Rect{100, 92, 300, 144}));
}

} // namespace
} // namespace zorvak::testing
