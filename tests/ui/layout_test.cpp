/*
 * Checks where rows, columns and grids put their children, what size they prefer, and how a size
 * fitter works with them. Each test builds a layout at the canvas origin, adds items of known
 * size, runs the layout and compares canvas rectangles. Some tests call layoutNow() directly,
 * others run a whole frame with world().step(). Because y grows upwards, a child near the top has
 * the larger y.
 */
#include "ui/ui_test_scene.h"

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/linear_layout.h"

#include <vector>

namespace zorvak::testing {
namespace {

class LayoutTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        root = &canvas();
    }

    /// A layout object at the canvas's lower-left corner.
    template <class Layout>
    Layout& layout(glm::vec2 size)
    {
        return box(*root, "layout", {0, 0, size.x, size.y}).object().template add<Layout>();
    }

    // Items all start at the group's lower-left corner, so a different position in a test is the
    // layout's work. The child count gives siblings distinct names.
    static RectTransform& item(LayoutGroup& group, glm::vec2 size)
    {
        const auto index = std::to_string(group.object().childCount());
        return box(group.object(), "item" + index, {0, 0, size.x, size.y});
    }

    GameObject* root = nullptr;
};

// The first child starts at the padding, 20, and the second at 20 + 50 + 10 = 80. Tops line up 5
// below the row's top: 100 - 5 - 30 = 65 and 100 - 5 - 40 = 55. The preferred size is 20 + 50 + 10
// + 60 = 140 by 5 + 40 = 45.
TEST_F(LayoutTest, ARowPlacesChildrenFromTheLeftWithPaddingAndSpacing)
{
    auto& row = layout<RowLayout>({400, 100});
    row.spacing = 10;
    row.padding = {.left = 20, .top = 5};
    RectTransform& first = item(row, {50, 30});
    RectTransform& second = item(row, {60, 40});
    world().step();
    EXPECT_EQ(first.canvasBounds(), (Rect{20, 65, 50, 30}));
    EXPECT_EQ(second.canvasBounds(), (Rect{80, 55, 60, 40}));
    EXPECT_EQ(row.preferredSize(), glm::vec2(140, 45));
}

// The children move as one block 110 wide, so it starts at 400 - 110 = 290, and each child rests
// on the bottom edge.
TEST_F(LayoutTest, AlignmentPlacesTheBlockAndEachChildAcrossTheAxis)
{
    auto& row = layout<RowLayout>({400, 100});
    row.childAlignment = Alignment::BottomRight;
    RectTransform& first = item(row, {50, 30});
    RectTransform& second = item(row, {60, 40});
    row.layoutNow();
    EXPECT_EQ(first.canvasBounds(), (Rect{290, 0, 50, 30}));
    EXPECT_EQ(second.canvasBounds(), (Rect{340, 0, 60, 40}));
}

// The two children take 100 of the 300 height, which leaves 100 above and below the block. Their
// width of 80 is replaced by the column's 200, while their height is kept.
TEST_F(LayoutTest, AColumnRunsDownwardsAndCanGiveItsChildrenItsWidth)
{
    auto& column = layout<ColumnLayout>({200, 300});
    column.childAlignment = Alignment::Center;
    column.controlChildWidth = true;
    RectTransform& first = item(column, {80, 50});
    RectTransform& second = item(column, {80, 50});
    column.layoutNow();
    EXPECT_EQ(first.canvasBounds(), (Rect{0, 150, 200, 50}));
    EXPECT_EQ(second.canvasBounds(), (Rect{0, 100, 200, 50}));
}

// Two gaps of 20 leave 360 for three children, 120 each, so the third starts at 2 × (120 + 20) =
// 280.
TEST_F(LayoutTest, ControllingTheWidthOfARowSharesItEqually)
{
    auto& row = layout<RowLayout>({400, 100});
    row.spacing = 20;
    row.controlChildWidth = true;
    row.controlChildHeight = true;
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i)
        items.push_back(&item(row, {10, 10}));
    row.layoutNow();
    EXPECT_EQ(items[0]->canvasBounds(), (Rect{0, 0, 120, 100}));
    EXPECT_EQ(items[2]->canvasBounds(), (Rect{280, 0, 120, 100}));
}

// Three cells and two gaps need 320 of the 330 width; a fourth would need 430. The second row lies
// one cell and one gap lower, at 350 - 60 = 290. With two columns the five items need three rows:
// 2 × 100 + 10 by 3 × 50 + 2 × 10.
TEST_F(LayoutTest, AGridFillsRowsOfAsManyCellsAsFit)
{
    auto& grid = layout<GridLayout>({330, 400});
    grid.cellSize = {100, 50};
    grid.spacing = {10, 10};
    std::vector<RectTransform*> items;
    for (int i = 0; i < 5; ++i)
        items.push_back(&item(grid, {1, 1}));
    grid.layoutNow();
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(items[0]->canvasBounds(), (Rect{0, 350, 100, 50}));
    EXPECT_EQ(items[3]->canvasBounds(), (Rect{0, 290, 100, 50}));
    EXPECT_EQ(items[4]->canvasBounds(), (Rect{110, 290, 100, 50}));
    grid.columns = 2;
    EXPECT_EQ(grid.preferredSize(), glm::vec2(210, 170));
}

TEST_F(LayoutTest, HiddenChildrenAndChildrenDestroyedThisFrameAreLeftOut)
{
    auto& row = layout<RowLayout>({400, 100});
    item(row, {50, 50}).object().setActive(false);
    RectTransform& doomed = item(row, {50, 50});
    RectTransform& kept = item(row, {50, 50});
    row.layoutNow();
    EXPECT_EQ(kept.canvasBounds().x, 50);

    // The doomed child still counts as a child, so the layout has to leave it out itself for the
    // kept one to move from 50 to 0.
    doomed.object().destroy();
    ASSERT_EQ(row.object().childCount(), 3) << "a destroyed child keeps its place until the frame ends";
    row.layoutNow();
    EXPECT_EQ(kept.canvasBounds().x, 0);
}

// Three items need 10 + 3 × 72 + 2 × 8 + 10 = 252. A fourth adds 72 + 8, which gives 332 after the
// next frame.
TEST_F(LayoutTest, AFitterGrowsTheLayoutWithItsChildrenEveryFrame)
{
    auto& column = layout<ColumnLayout>({300, 10});
    column.spacing = 8;
    column.padding = {.top = 10, .bottom = 10};
    column.object().add<ContentSizeFitter>();
    for (int i = 0; i < 3; ++i)
        item(column, {300, 72});
    world().step();
    EXPECT_EQ(rectTransformOf(column.object()).size(), glm::vec2(300, 252));
    item(column, {300, 72});
    world().step();
    EXPECT_EQ(rectTransformOf(column.object()).size().y, 332);
}

// A single pass must first grow the row from 10 to 90. Placing with the old height would put the
// item below at 540 instead of 460.
TEST_F(LayoutTest, RowsThatFitTheirContentAreSizedBeforeTheListPlacesThem)
{
    auto& column = layout<ColumnLayout>({300, 600});
    auto& row = box(column.object(), "row", {0, 0, 300, 10}).object().add<RowLayout>();
    row.object().add<ContentSizeFitter>();
    item(row, {100, 90});
    RectTransform& below = item(column, {300, 50});
    column.layoutNow();
    EXPECT_EQ(rectTransformOf(row.object()).canvasBounds(), (Rect{0, 510, 300, 90}));
    EXPECT_EQ(below.canvasBounds(), (Rect{0, 460, 300, 50}));
}

} // namespace
} // namespace zorvak::testing
