/*
 * Draws a sample two-legged figure into a tall and a wide box and measures where its pieces land.
 * The scene is drawn through a recording painter, whose quads are reduced to one bounding
 * rectangle and compared with the box. Canvas y grows upwards, so a rectangle's y is its bottom
 * edge.
 */
#include "ui/ui_test_scene.h"

#include "engine/skeleton/sample_figure.h"
#include "engine/ui/figure_graphic.h"
#include "engine/ui/recording_painter.h"
#include "engine/ui/ui_draw_pass.h"

#include <algorithm>

namespace zorvak::testing {
namespace {

class FigureGraphicTest : public UiTest {};

/// The canvas box that holds every corner of the drawn pieces.
Rect drawnBounds(const std::vector<PictureQuad>& pictures)
{
    // The limits start inverted so that the first corner replaces both; an empty list would leave
    // a negative size, which is why the caller asserts that something was drawn.
    glm::vec2 low{1e9f};
    glm::vec2 high{-1e9f};
    for (const PictureQuad& quad : pictures) {
        EXPECT_TRUE(quad.shape.has_value()) << "a figure's pieces are placed by their own shapes";
        // A shape maps the unit square centred on the origin to the canvas. All four corners are
        // taken because a turned piece can reach furthest with any of them.
        for (const glm::vec2 corner :
             {glm::vec2{-0.5f, -0.5f}, glm::vec2{0.5f, -0.5f}, glm::vec2{0.5f, 0.5f}, glm::vec2{-0.5f, 0.5f}}) {
            const glm::vec2 at = quad.shape->apply(corner);
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST_F(FigureGraphicTest, AFigureStandsOnItsBoxAndFillsItWithoutSpillingOver)
{
    struct Case {
        Rect box;
    };
    // A tall box is filled across, a wide one from bottom to top; both hold the figure in the middle.
    for (const Case& shape : {Case{{100, 200, 80, 400}}, Case{{300, 500, 400, 120}}}) {
        // SetUp runs once per test, not per case, so the first figure must be cleared here or it
        // would be measured with the second.
        world().clear();
        world().startEmptyScene("ui", Orientation::Portrait);
        GameObject& root = canvas();
        FigureGraphic& figure = box(root, "portrait", shape.box).object().add<FigureGraphic>();
        figure.setFigure(skeleton::sampleTwoLegFigure());

        RecordingPainter painter;
        drawUi(painter);
        const std::vector<PictureQuad> pictures = painter.pictures();
        ASSERT_FALSE(pictures.empty());
        const Rect drawn = drawnBounds(pictures);
        constexpr float kSlack = 0.5f;
        EXPECT_GE(drawn.x, shape.box.x - kSlack);
        EXPECT_LE(drawn.x + drawn.width, shape.box.x + shape.box.width + kSlack);
        EXPECT_NEAR(drawn.y, shape.box.y, kSlack) << "the figure stands on the bottom edge";
        EXPECT_LE(drawn.y + drawn.height, shape.box.y + shape.box.height + kSlack);
        // The larger ratio belongs to the side that limits the figure: in the 80 × 400 box a drawn
        // width of 80 gives 1 whatever the height.
        const float filled = std::max(drawn.width / shape.box.width, drawn.height / shape.box.height);
        EXPECT_NEAR(filled, 1.0f, 0.01f) << "one side is filled";
        EXPECT_NEAR(drawn.x + drawn.width / 2, shape.box.x + shape.box.width / 2, kSlack);
    }
}

} // namespace
} // namespace zorvak::testing
