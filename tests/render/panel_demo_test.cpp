/*
 * Draws one frame through the renderer, a nine-slice panel with an outlined title and a wrapped
 * body text on it, and then judges the captured pixels and the layouts. The picture has to be
 * written before it is looked up, and the texts are laid out before the frame begins. The same
 * layouts serve twice: they are drawn, and their glyph positions and lines tell the checks where
 * to look.
 */
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "offscreen_fixture.h"
#include "platform/utf8.h"

namespace zorvak {
namespace {

constexpr std::string_view kParchment =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
<rect x="3" y="3" width="90" height="90" rx="18" fill="#F6E7C8" stroke="#2A1E2E" stroke-width="6"/>
<rect x="12" y="12" width="72" height="14" rx="7" fill="#FFF6E2"/>
</svg>)";

using PanelDemo = testing::OffscreenTest;

TEST_F(PanelDemo, DrawsAnOutlinedChineseTitleWithEmojiOnAParchmentPanel)
{
    writePicture("0UI/Panel/羊皮纸#1@2x.svg", kParchment);
    const auto panel = renderer->pictures().find("0UI/Panel/羊皮纸#1@2x");
    ASSERT_TRUE(panel);
    const Color gold = Color::hex("#F5B83D");
    // Centred in 600 units and drawn from x 75, the title has its middle at 75 + 300 = 375, the
    // panel's own centre.
    const auto title =
        layoutText("<color=#F5B83D>胜利！</color>🏆", {.size = 64, .bold = true, .horizontal = HorizontalAlign::Center},
                   {600, 0}, renderer->fonts());
    const auto body =
        layoutText("恭喜你击败了<color=#E05A4E>黑暗领主</color>，获得金币×120 与 <b>3</b> 张卡牌。"
                   "<i>Latin words stay whole</i>, 行末不留开括号（如此）。😀",
                   {.size = 28, .color = Color::hex("#2A1E2E"), .lineSpacing = 1.1f}, {560, 0}, renderer->fonts());
    renderer->beginFrame(Color::hex("#4A3426"));
    renderer->draw(SpriteDraw{.picture = panel,
                              .transform = Affine2::translation({375, 640}),
                              .size = {640, 720},
                              .slice = SliceBorders{30, 30, 30, 30},
                              .sliceScale = 1.5f});
    renderer->draw(TextDraw{.layout = title,
                            .transform = Affine2::translation({75, 880}),
                            .outline = TextOutline{.width = 4, .color = Color::hex("#2A1E2E")}});
    renderer->draw(TextDraw{.layout = body, .transform = Affine2::translation({95, 400})});
    renderer->endFrame();
    const auto frame = window->capture();
    // Saved ahead of the pixel checks, so the picture is there to look at when one of them fails.
    ASSERT_TRUE(frame.savePng(std::filesystem::temp_directory_path() / "zorvak-panel-demo.png"));

    EXPECT_EQ(pixelAt(frame, {375, 640}).packed(), Color::hex("#F6E7C8").packed()) << "parchment inside the panel";
    // The panel is 640 wide around x 375, so its left edge is at 55 and this point lies 5 units
    // inside it.
    EXPECT_EQ(pixelAt(frame, {60, 640}).packed(), Color::hex("#2A1E2E").packed()) << "its outline keeps its width";
    int goldPixels = 0;
    for (const auto& glyph : title.glyphs) {
        for (float x = glyph.pen.x; x < glyph.pen.x + glyph.advance; x += 2) {
            // The offset 75, 880 must match the title's transform above, as pens are relative to
            // the layout. Only exact gold counts, so blended glyph edges add nothing.
            for (float y = glyph.pen.y; y < glyph.pen.y + 50; y += 2)
                goldPixels += pixelAt(frame, glm::vec2{75 + x, 880 + y}).packed() == gold.packed();
        }
    }
    EXPECT_GT(goldPixels, 100);
    // The body was given a height of 0 and takes several lines, so a zero height must not count as
    // a limit.
    EXPECT_FALSE(body.overflows);
    EXPECT_GT(body.lines.size(), 1u);
    for (std::size_t i = 0; i < body.lines.size(); ++i) {
        const auto line = decodeUtf8(body.lineText(i));
        // front() and back() below need at least one character.
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(std::u32string_view(U"，。）、").find(line.front()), std::u32string_view::npos) << body.lineText(i);
        EXPECT_NE(line.back(), U'（') << body.lineText(i);
    }
}

} // namespace
} // namespace zorvak
