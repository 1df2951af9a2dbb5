/*
 * Checks the two ways a UI scene is read out: drawUi, which sends pictures to a painter in drawing
 * order, and the text dump, which lists visible texts and usable controls. Both walk the canvases
 * built at the start of each test.
 */
#include "ui/ui_test_scene.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/recording_painter.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_draw_pass.h"
#include "engine/ui/ui_dump.h"

namespace zorvak::testing {
namespace {

class DrawPassTest : public UiTest {};

TEST_F(DrawPassTest, CanvasesDrawBySortOrderAndGroupsFadeWhatIsBelowThem)
{
    // The canvas with the higher sort order is made first, so the order of creation alone would
    // draw it underneath.
    GameObject& top = canvas("Top", 2);
    GameObject& bottom = canvas("Bottom", 1);
    panel(top, "over", {0, 0, 10, 10}).picture = "ui/over.svg";
    Image& faded = panel(bottom, "faded", {0, 0, 10, 10});
    faded.picture = "ui/under.svg";
    faded.color = Color{1, 0, 0, 0.8f};
    faded.object().add<CanvasGroup>().alpha = 0.5f;
    panel(faded.object(), "inner", {0, 0, 5, 5}).object().setActive(false);

    RecordingPainter painter;
    drawUi(painter);
    const std::vector<PictureQuad> pictures = painter.pictures();
    ASSERT_EQ(pictures.size(), 2u) << "hidden objects draw nothing";
    EXPECT_EQ(pictures[0].picture, "ui/under.svg");
    // The group's alpha multiplies the image's own: 0.8 × 0.5 = 0.4. The group sits on the same
    // object as the image and still applies to it.
    EXPECT_FLOAT_EQ(pictures[0].tint.a, 0.4f);
    EXPECT_EQ(pictures[1].picture, "ui/over.svg");
}

TEST_F(DrawPassTest, TheDumpListsVisibleTextsAndWhatCanBeTapped)
{
    GameObject& root = canvas();
    Button& start = button(root, "btn_start", {275, 200, 200, 72});
    box(start.object(), "caption", {0, 0, 200, 72}).object().add<Label>().text = "开始冒险";
    button(root, "btn_off", {0, 0, 72, 72}).setInteractable(false);
    button(root, "btn_under", {500, 500, 72, 72});
    // Added after btn_under and lying over all of it, the panel takes its taps. The button is
    // still listed, marked as covered, whereas btn_off is left out and the panel, being no
    // control, has no entry.
    panel(root, "cover", {490, 490, 100, 100});
    panel(root, "volume", {100, 900, 400, 40}).object().add<Slider>();
    Label& note = box(root, "note", {0, 300, 400, 40}).object().add<Label>();
    note.text = "<color=#E05A4E>小心</color><b>!</b>";
    note.rich = true;
    Label& typed = box(root, "typed", {0, 400, 400, 40}).object().add<Label>();
    // Without rich switched on, the tags are ordinary text and show up in the dump as typed; the
    // note above loses its tags.
    typed.text = "<b>名字</b>";

    // Texts come first, then controls, and a slider counts as drag. Positions are in canvas
    // coordinates, so the caption at 0,0 in its button reads 275,200.
    EXPECT_EQ(formatUiDump(takeUiDump()), "text \"开始冒险\" 275,200 200x72\n"
                                          "text \"小心!\" 0,300 400x40\n"
                                          "text \"<b>名字</b>\" 0,400 400x40\n"
                                          "tap Canvas/btn_start 275,200 200x72\n"
                                          "tap Canvas/btn_under 500,500 72x72 covered\n"
                                          "drag Canvas/volume 100,900 400x40\n");
}

} // namespace
} // namespace zorvak::testing
