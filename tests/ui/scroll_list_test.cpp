/*
 * Drives scroll lists by drag, wheel, tap and direct calls, and checks the content's offset, the
 * row taps and the clipping. The fixture's 500 high content in a 200 high viewport leaves 300 to
 * scroll. The offset is 0 at the top and grows as the content moves up, while the normalised
 * position runs from 1 at the top to 0 at the bottom.
 */
#include "ui/ui_test_scene.h"

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/recording_painter.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_draw_pass.h"

namespace zorvak::testing {
namespace {

/// A viewport of 300 × 200 at (100, 100) over a column of five rows of 100, each a button.
class ScrollListTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Image& viewport = panel(canvas(), "viewport", {100, 100, 300, 200});
        list = &viewport.object().add<ScrollList>();
        GameObject& content = world().createObject("content", &viewport.object());
        RectTransform& contentRect = rectTransformOf(content);
        // Anchors along the viewport's top edge and a pivot at the content's own top make it grow
        // downwards, so its anchored y is the distance scrolled.
        contentRect.setAnchors({0, 1}, {1, 1});
        contentRect.setPivot({0.5f, 1});
        contentRect.setSizeDelta({0, 0});
        content.add<ColumnLayout>().controlChildWidth = true;
        content.add<ContentSizeFitter>();
        list->content = contentRect;
        for (int i = 0; i < 5; ++i) {
            Button& row = button(content, "row" + std::to_string(i), {0, 0, 300, 100});
            row.onClick.add([this, i] { tapped.push_back(i); });
        }
        // The frame lets the layout and the fitter give the content its height before a test
        // scrolls it.
        world().step();
    }

    float scrolled() const { return list->content->anchoredPosition().y; }

    ScrollList* list = nullptr;
    std::vector<int> tapped;
};

TEST_F(ScrollListTest, DragsAndWheelTurnsStopAtEitherEnd)
{
    EXPECT_EQ(list->normalizedPosition().y, 1);
    drag({200, 150}, {200, 300});
    EXPECT_EQ(scrolled(), 150);
    // This drag asks for 850 more, but the offset stops at 500 - 200 = 300.
    drag({200, 150}, {200, 1000});
    EXPECT_EQ(scrolled(), 300) << "the last row stops at the bottom of the viewport";
    EXPECT_EQ(list->normalizedPosition().y, 0);
    eventSystem().wheel({200, 200}, 1);
    EXPECT_EQ(scrolled(), 300 - list->wheelStep);
    eventSystem().wheel({200, 200}, 10);
    EXPECT_EQ(scrolled(), 0);
    EXPECT_TRUE(tapped.empty()) << "a drag that began on a row is not a tap on it";
}

// Row 0 stands at y 200..300 and takes the first tap. The six quads are the viewport and all five
// rows: rows out of sight are still sent to the painter, but carry the viewport's rectangle as
// their clip.
TEST_F(ScrollListTest, RowsOutOfSightCanBeNeitherTappedNorSeen)
{
    tap({200, 250});
    tap({200, 50});
    EXPECT_EQ(tapped, (std::vector<int>{0})) << "row 2 stands at y 0..100, below the viewport";
    RecordingPainter painter;
    drawUi(painter);
    const std::vector<PictureQuad> pictures = painter.pictures();
    ASSERT_EQ(pictures.size(), 6u);
    EXPECT_FALSE(pictures[0].clip) << "the viewport itself is not clipped";
    EXPECT_EQ(pictures[3].clip, (Rect{100, 100, 300, 200}));
}

TEST_F(ScrollListTest, AListThatShrinksIsMovedBackWithinItsEnds)
{
    list->setNormalizedPosition({0, 0});
    EXPECT_EQ(scrolled(), 300);
    // Indices stay valid during the loop because destroyed children keep their place until the
    // frame ends. The one row left is shorter than the viewport, so the only offset allowed is 0.
    for (int i = 1; i < 5; ++i)
        list->content->object().child(i).destroy();
    world().step();
    world().step();
    EXPECT_EQ(scrolled(), 0);
}

// The content can travel 900 - 300 = 600 to the left, as negative x. The drag's rise of 30 is
// ignored, the wheel moves x because the list is not vertical, and scrollBy() stops at -600.
TEST_F(UiTest, AHorizontalListScrollsSidewaysOnly)
{
    Image& viewport = panel(canvas(), "viewport", {0, 0, 300, 100});
    auto& list = viewport.object().add<ScrollList>();
    list.vertical = false;
    list.horizontal = true;
    RectTransform& content = box(viewport.object(), "content", {0, 0, 900, 100});
    list.content = content;
    drag({250, 50}, {50, 80});
    EXPECT_EQ(content.anchoredPosition(), glm::vec2(-200, 0));
    EXPECT_FLOAT_EQ(list.normalizedPosition().x, 200.0f / 600.0f);
    eventSystem().wheel({100, 50}, 1);
    EXPECT_EQ(content.anchoredPosition().x, -200 + list.wheelStep);
    list.scrollBy({-5000, 0});
    EXPECT_EQ(content.anchoredPosition().x, -600);
}

} // namespace
} // namespace zorvak::testing
