/*
 * Checks how anchors, pivot, size and offset become a rectangle on the canvas, and how that
 * rectangle follows scale, rotation and a change of parent. The tests place a child in a parent at
 * a fixed rectangle and compare canvasBounds() with values worked out by hand. A table covers the
 * placement rules; the remaining tests cover conversions and the canvas itself.
 */
#include "ui/ui_test_scene.h"

namespace zorvak::testing {
namespace {

class RectTransformTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        parent = &box(canvas(), "parent", {100, 100, 400, 200});
    }

    // The new child keeps its default anchors and pivot, both at the centre. Tests that set
    // neither rely on this: their child is centred on (300, 200), the middle of the parent.
    RectTransform& child()
    {
        GameObject& object = world().createObject("child", &parent->object());
        return rectTransformOf(object);
    }

    RectTransform* parent = nullptr;
};

// The size is the parent's size times the anchor span, plus sizeDelta. The pivot point lies at the
// pivot's fraction of the anchored area, plus anchoredPosition. In the last case x spans 200..400,
// so the width is 200 + 10 = 210 and the left edge 200 + 5 = 205; y is 200 - 0.5 × 20 = 190.
struct PlacementCase {
    const char* name;
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 sizeDelta;
    glm::vec2 anchoredPosition;
    Rect expected;
};

// The parent covers (100, 100) to (500, 300) of the canvas.
const PlacementCase kPlacements[] = {
    {.name = "centred on a point anchor",
     .anchorMin = {0.5f, 0.5f},
     .anchorMax = {0.5f, 0.5f},
     .pivot = {0.5f, 0.5f},
     .sizeDelta = {100, 50},
     .anchoredPosition = {0, 0},
     .expected = {250, 175, 100, 50}},
    {.name = "hung from the top-right corner by its own top-right",
     .anchorMin = {1, 1},
     .anchorMax = {1, 1},
     .pivot = {1, 1},
     .sizeDelta = {80, 40},
     .anchoredPosition = {-10, -10},
     .expected = {410, 250, 80, 40}},
    {.name = "top-left anchor with the pivot at its own top-left",
     .anchorMin = {0, 1},
     .anchorMax = {0, 1},
     .pivot = {0, 1},
     .sizeDelta = {50, 50},
     .anchoredPosition = {20, -30},
     .expected = {120, 220, 50, 50}},
    {.name = "stretched over the parent",
     .anchorMin = {0, 0},
     .anchorMax = {1, 1},
     .pivot = {0.5f, 0.5f},
     .sizeDelta = {0, 0},
     .anchoredPosition = {0, 0},
     .expected = {100, 100, 400, 200}},
    {.name = "stretched with a margin",
     .anchorMin = {0, 0},
     .anchorMax = {1, 1},
     .pivot = {0.5f, 0.5f},
     .sizeDelta = {-20, -40},
     .anchoredPosition = {0, 0},
     .expected = {110, 120, 380, 160}},
    {.name = "a strip along the bottom, lifted",
     .anchorMin = {0, 0},
     .anchorMax = {1, 0},
     .pivot = {0.5f, 0},
     .sizeDelta = {0, 60},
     .anchoredPosition = {0, 10},
     .expected = {100, 110, 400, 60}},
    {.name = "stretched across, pivot off centre, moved",
     .anchorMin = {0.25f, 0.5f},
     .anchorMax = {0.75f, 0.5f},
     .pivot = {0, 0.5f},
     .sizeDelta = {10, 20},
     .anchoredPosition = {5, 0},
     .expected = {205, 190, 210, 20}},
};

TEST_F(RectTransformTest, AnchorsPivotAndPositionPlaceTheRectangle)
{
    for (const PlacementCase& c : kPlacements) {
        // A fresh child per case, so no setting carries over from the one before.
        RectTransform& rect = child();
        rect.setAnchors(c.anchorMin, c.anchorMax);
        rect.setPivot(c.pivot);
        rect.setSizeDelta(c.sizeDelta);
        rect.setAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rect.canvasBounds(), c.expected) << c.name;
    }
}

// The pivot point moves from (300, 200) to (330, 180), and half the size is taken off to get (280,
// 155). Setting the two-dimensional position must leave z alone.
TEST_F(RectTransformTest, TheLocalPositionIsTheAnchoredPosition)
{
    RectTransform& rect = child();
    rect.setSizeDelta({100, 50});
    rect.transform().setLocalPosition({30, -20, 5});
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(30, -20));
    EXPECT_EQ(rect.canvasBounds(), (Rect{280, 155, 100, 50}));
    rect.setAnchoredPosition({0, 0});
    EXPECT_EQ(rect.transform().localPosition().z, 5) << "depth is kept";
}

// The pivot is the centre, so (300, 200) stays put: doubling gives 200 × 100 around it, and a
// quarter turn swaps width and height.
TEST_F(RectTransformTest, ScaleAndTurnApplyAboutThePivot)
{
    RectTransform& rect = child();
    rect.setSizeDelta({100, 50});
    rect.transform().setLocalScale({2, 2, 1});
    EXPECT_EQ(rect.canvasBounds(), (Rect{200, 150, 200, 100}));

    // The scale is undone first so that the turn is measured alone.
    rect.transform().setLocalScale({1, 1, 1});
    rect.transform().setLocalRotation(90);
    const Rect turned = rect.canvasBounds();
    EXPECT_NEAR(turned.x, 275, 1e-3);
    EXPECT_NEAR(turned.y, 150, 1e-3);
    EXPECT_NEAR(turned.width, 50, 1e-3);
    EXPECT_NEAR(turned.height, 100, 1e-3);
    // canvasBounds() is the upright box around the turned widget, while the placement keeps the
    // rotation apart from the size.
    const Placement placement = rect.frame().placement();
    EXPECT_NEAR(placement.rotation, 90, 1e-3);
    EXPECT_NEAR(placement.rect.width, 100, 1e-3) << "the painter gets the unturned size";
}

TEST_F(RectTransformTest, AScaledParentScalesItsChildrenAndTheirOffsets)
{
    // With a centred pivot at (300, 200) the parent covers the same area as before, and then
    // scales about its middle. The child's offset of 20 becomes 40 and its size 20, so it is
    // centred on (340, 200), which is the zero of its local coordinates.
    parent->setPivot({0.5f, 0.5f});
    parent->setAnchoredPosition({300, 200});
    parent->transform().setLocalScale({2, 2, 1});
    RectTransform& rect = child();
    rect.setSizeDelta({10, 10});
    rect.setAnchoredPosition({20, 0});
    EXPECT_EQ(rect.canvasBounds(), (Rect{330, 190, 20, 20}));
    EXPECT_EQ(rect.canvasToLocal({340, 200}), glm::vec2(0, 0));
}

// The canvas position is that of the pivot. The anchor is the parent's top-left corner, (100,
// 300), so the point (150, 120) is an offset of (50, -180).
TEST_F(RectTransformTest, AWidgetCanBePutAtACanvasPointAndMovedToAnotherParentInPlace)
{
    RectTransform& card = child();
    card.setAnchors({0, 1}, {0, 1});
    card.setSizeDelta({40, 40});
    card.setCanvasPosition({150, 120});
    EXPECT_EQ(card.canvasPosition(), glm::vec2(150, 120));
    EXPECT_EQ(card.anchoredPosition(), glm::vec2(50, -180));

    // The layer goes on the parent's own canvas, as canvas() would create another. Its different
    // origin and scale mean that the card's offset has to be worked out anew for the card to stay
    // in place.
    RectTransform& layer = box(parent->canvas()->object(), "LastCard", {600, 600, 100, 100});
    layer.transform().setLocalScale({2, 2, 1});
    card.setParentKeepingPlace(&layer.object());
    EXPECT_EQ(card.object().parent(), &layer.object());
    EXPECT_EQ(card.canvasPosition(), glm::vec2(150, 120));
}

// With stretched anchors sizeDelta is the difference from the parent's 400 × 200, so a size of 300
// × 100 is stored as (-100, -100).
TEST_F(RectTransformTest, SetSizeWorksWhateverTheAnchors)
{
    RectTransform& rect = child();
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSize({300, 100});
    EXPECT_EQ(rect.sizeDelta(), glm::vec2(-100, -100));
    EXPECT_EQ(rect.size(), glm::vec2(300, 100));
}

// The bounds ignore the root object's own position and follow an orientation change at once, with
// no frame in between.
TEST_F(RectTransformTest, ACanvasSpansTheDesignSizeOfTheSceneOnShow)
{
    GameObject& root = canvas("Other");
    root.transform().setLocalPosition({40, 40, 0});
    EXPECT_EQ(root.get<Canvas>()->canvasBounds(), (Rect{0, 0, 750, 1335}));
    world().scene().setOrientation(Orientation::Landscape);
    EXPECT_EQ(root.get<Canvas>()->canvasBounds(), (Rect{0, 0, 1920, 1080}));
}

} // namespace
} // namespace zorvak::testing
