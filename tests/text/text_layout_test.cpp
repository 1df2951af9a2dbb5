#include "engine/text/text_layout.h"
#include "fixed_metrics.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    testing::FixedMetrics metrics;
};

TEST_F(TextLayoutTest, AlignsLinesInTheBox)
{
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        // The baseline lies 2.5 above the bottom of its line, so at the top it is 50 - 12.5 + 2.5
        // = 40. Middle lowers it by half the spare height, (50 - 12.5) / 2 = 18.75, and Bottom
        // leaves just the 2.5. Across, the spare width is 80, which gives 0, 40 and 80.
        glm::vec2 firstPen; // "一二" is 20 wide and 12.5 high at size 10, in a box of 100 × 50
    };
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, {0, 40}},
        {HorizontalAlign::Center, VerticalAlign::Middle, {40, 40 - 18.75f}},
        {HorizontalAlign::Right, VerticalAlign::Bottom, {80, 2.5f}},
    };
    for (const auto& c : cases) {
        const auto layout =
            layoutText("一二", {.size = 10, .horizontal = c.horizontal, .vertical = c.vertical}, {100, 50}, metrics);
        ASSERT_EQ(layout.glyphs.size(), 2u);
        EXPECT_FLOAT_EQ(layout.glyphs[0].pen.x, c.firstPen.x);
        EXPECT_FLOAT_EQ(layout.glyphs[0].pen.y, c.firstPen.y);
    }
}

TEST_F(TextLayoutTest, LineSpacingSpreadsBaselines)
{
    const auto layout = layoutText("一\n二", {.size = 10, .lineSpacing = 2}, {100, 0}, metrics);
    ASSERT_EQ(layout.lines.size(), 2u);
    // The spacing of 2 stretches the distance between baselines to 2 × 12.5 but adds nothing below
    // the last line, so the extent is 25 + 12.5 and not 50.
    EXPECT_FLOAT_EQ(layout.lines[0].baseline - layout.lines[1].baseline, 25);
    EXPECT_FLOAT_EQ(layout.extent.y, 25 + 12.5f);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits)
{
    // Eight characters in 40 × 30: at size 10 they take two lines of 12.5; at 11 they need three (37.5 > 30).
    const auto layout = layoutText("一二三四五六七八", {.size = 30, .bestFit = BestFit{.minSize = 6, .maxSize = 30}},
                                   {40, 30}, metrics);
    // The fitted size replaces the 30 of the style. At 10, four characters fill the width of 40
    // and two lines take 25 of the 30.
    EXPECT_EQ(layout.size, 10);
    EXPECT_FALSE(layout.overflows);
    EXPECT_EQ(layout.lines.size(), 2u);
}

TEST_F(TextLayoutTest, BestFitStopsAtItsSmallestSizeAndSaysItOverflows)
{
    const auto layout = layoutText("一二三四五六七八九十",
                                   {.size = 30, .bestFit = BestFit{.minSize = 20, .maxSize = 30}}, {40, 20}, metrics);
    // At 20 just two characters fit a line, so ten need five lines of 25, far above the height of
    // 20. The text is still laid out at that size, with overflows as the only sign.
    EXPECT_EQ(layout.size, 20);
    EXPECT_TRUE(layout.overflows);
}

// Best fit settles on 5, half the style's size of 10, so the tagged 20 is halved to 10 as well.
TEST_F(TextLayoutTest, BestFitScalesTaggedSizesAlong)
{
    const auto layout = layoutText("一<size=20>二</size>", {.size = 10, .bestFit = BestFit{.minSize = 1, .maxSize = 5}},
                                   {100, 100}, metrics);
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_EQ(layout.glyphs[0].size, 5);
    EXPECT_EQ(layout.glyphs[1].size, 10);
}

TEST_F(TextLayoutTest, LinkGivesOneRectanglePerLineItCovers)
{
    // "ab" then a link over "一二三" that the width of 25 splits after "一".
    const auto layout = layoutText("ab<link=\"hero\">一二三</link>", {.size = 10}, {25, 0}, metrics);
    ASSERT_EQ(layout.links.size(), 1u);
    EXPECT_EQ(layout.links[0].id, "hero");
    ASSERT_EQ(layout.links[0].rects.size(), 2u);
    // A rectangle covers the full line height, from 2.5 below the baseline, and just the linked
    // glyphs: 一 starts after the 10 of "ab", and 二三 starts the next line with a width of 20.
    EXPECT_EQ(layout.links[0].rects[0], (Rect{10, layout.lines[0].baseline - 2.5f, 10, 12.5f}));
    EXPECT_EQ(layout.links[0].rects[1], (Rect{0, layout.lines[1].baseline - 2.5f, 20, 12.5f}));
    EXPECT_EQ(layout.linkAt({15, layout.lines[0].baseline + 2}), "hero");
    // This point is on the same line but over "ab", which lies outside the link.
    EXPECT_EQ(layout.linkAt({5, layout.lines[0].baseline + 2}), std::nullopt);
}

TEST_F(TextLayoutTest, PlainTextShowsTagsAndColoursNothing)
{
    const Color gold = Color::hex("#F5B83D");
    const auto layout = layoutText("<color=red>x</color>", {.size = 10, .color = gold, .rich = false}, {}, metrics);
    EXPECT_EQ(layout.lineText(0), "<color=red>x</color>");
    for (const auto& glyph : layout.glyphs)
        EXPECT_EQ(glyph.color, gold);
}

TEST_F(TextLayoutTest, RichColourAndBoldReachTheGlyphs)
{
    const auto layout = layoutText("a<b><color=#FF0000>b</color></b>", {.size = 10}, {}, metrics);
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_EQ(layout.glyphs[0].face, FontFace::Regular);
    EXPECT_EQ(layout.glyphs[1].face, FontFace::Bold);
    EXPECT_EQ(layout.glyphs[1].color, Color::hex("FF0000"));
}

// Empty text still takes up the height of one line, and its single line can be read like any
// other.
TEST_F(TextLayoutTest, EmptyTextHasOneEmptyLine)
{
    const auto layout = layoutText("", {.size = 10}, {100, 0}, metrics);
    EXPECT_EQ(layout.lines.size(), 1u);
    EXPECT_TRUE(layout.glyphs.empty());
    EXPECT_FLOAT_EQ(layout.extent.y, 12.5f);
}

} // namespace
} // namespace zorvak
