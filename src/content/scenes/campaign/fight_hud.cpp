/*
 * Builds two parts of the campaign fight canvas and redraws one of them. The place functions must
 * run first: they create the objects and store references to them, leaving the three wave bars and
 * the hero cells hidden. WaveBarView::show then picks the bar whose length fits the stage and sets
 * its fill and node pictures, and close hides the whole wave panel. The team panel is only built
 * here; its cells, labels and health fill are handed over through FightUI_TeamInfo.
 */
#include "content/scenes/campaign/fight_hud.h"

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_setters.h"
#include "game/campaign/fight_ui_team_info.h"
#include "game/campaign/wave_bar.h"
#include "game/core/widgets/see_through_widget.h"

#include <fmt/format.h>

namespace zorvak {
namespace {

// Position i here is also position i in WaveBarView::bars: placeWaveBar builds the bars in this
// order and show finds them by it, so both arrays must keep the same size and order.
constexpr std::array<int, 3> kBarLengths{3, 5, 7};
constexpr float kWaveStep = 80;
// Six of these steps span about 467, which makes the seven-node line about 523 wide; at the common
// step of 80 it would be 536.
constexpr float kSevenWaveStep = 77.833336f;
constexpr float kNode = 56;
constexpr float kBarHeight = 20;
constexpr std::size_t kHeroCells = 6;
constexpr float kHeroCell = 88;
constexpr float kHpBarWidth = 135;

const TextLook kSmallLight{
    .size = theme::text::kSmall, .color = theme::color::kLight, .bold = true, .outlined = true, .wrap = false};

// Makes the image fully transparent while its object stays active, so it can still hold and
// position children. The object must have an Image, since the result of get is dereferenced
// unchecked.
Image& clearImage(GameObject& object)
{
    Image& image = *object.get<Image>();
    image.color = {1, 1, 1, 0};
    return image;
}

WaveBarView::Bar placeBar(SceneBuilder& scene, GameObject& panel, int length)
{
    WaveBarView::Bar bar;
    const float step = length == 7 ? kSevenWaveStep : kWaveStep;
    // There is one gap fewer than there are nodes: 5 nodes give 4 * 80 = 320. The line is a node
    // wider, 376, which leaves room for half a node beyond each end of the track.
    const float span = step * static_cast<float>(length - 1);
    GameObject& line = scene.place(panel, Anchor::Bottom, {0, 24},
                                   picture("", {span + kNode, kNode}, fmt::format("wave{}Line", length)));
    clearImage(line);
    bar.line = &line;
    // Starting half a node in and being one span long, the track runs from the middle of the first
    // node to the middle of the last. The parameter `panel` hides the widget function of that
    // name, hence the qualified call.
    GameObject& back = scene.place(line, Anchor::Left, {kNode / 2, 0},
                                   zorvak::panel(theme::picture::kProgressFrame, {span, kBarHeight}, "Image_bg"));
    GameObject& fill = scene.place(back, Anchor::Left, {0, 0},
                                   zorvak::panel(theme::picture::kProgressFill, {0, kBarHeight - 4}, "midGreenBG"));
    bar.fill = &rectTransformOf(fill);
    for (int i = 0; i < length; ++i) {
        GameObject& node = scene.place(line, Anchor::Left, {static_cast<float>(i) * step, 0},
                                       picture("", {kNode, kNode}, fmt::format("node_{}", i + 1)));
        Image& plate = *node.get<Image>();
        GameObject& mark = scene.place(node, Anchor::Center, {0, 0}, picture("", {kNode - 16, kNode - 16}, "icon"));
        // Plate first, mark second: show addresses them as 0 and 1.
        bar.nodes.push_back({&plate, mark.get<Image>()});
    }
    line.setActive(false);
    return bar;
}

} // namespace

void placeWaveBar(SceneBuilder& scene, GameObject& canvas, WaveBarView& bound)
{
    GameObject& panel = scene.place(canvas, Anchor::Top, {0, -16}, picture("", {680, 176}, "wavePanel"));
    clearImage(panel);
    // Enemies arrive along the top edge, under the bar: it fades while a head is under it.
    fadeOverHeads(panel);
    bound.wavePanel = &panel;
    bound.chapterTitle =
        scene.place(panel, Anchor::Top, {0, 0}, picture("", {320, 90}, "image_章节艺术字")).get<Image>();
    for (std::size_t i = 0; i < kBarLengths.size(); ++i)
        bound.bars[i] = placeBar(scene, panel, kBarLengths[i]);
}

void WaveBarView::show(int waveCount, int wave)
{
    setShown(wavePanel, true);
    // Every bar is hidden first, so a bar left from an earlier call cannot stay beside the new
    // one, and a length that matches none leaves the panel without a bar.
    for (const Bar& bar : bars)
        setShown(bar.line, false);
    const WaveBar drawn = waveBarFor(waveCount, wave);
    for (std::size_t i = 0; i < kBarLengths.size(); ++i) {
        if (kBarLengths[i] != drawn.length)
            continue;
        const Bar& bar = bars[i];
        setShown(bar.line, true);
        if (RectTransform* fill = bar.fill.get()) {
            // Only the width carries progress; the height set by placeBar is kept.
            fill->setSizeDelta({drawn.fillWidth, fill->sizeDelta().y});
            // At zero width the fill is switched off altogether, and switched on again once it has
            // a width.
            fill->object().setActive(drawn.fillWidth > 0);
        }
        // Bounded by both lists, so a difference in their lengths leaves the extra nodes as they
        // were.
        for (std::size_t k = 0; k < bar.nodes.size() && k < drawn.nodes.size(); ++k) {
            setPicture(bar.nodes[k][0], drawn.nodes[k].plate);
            setPicture(bar.nodes[k][1], drawn.nodes[k].mark);
        }
    }
}

void WaveBarView::close()
{
    setShown(wavePanel, false);
}

void placeTeamInfo(SceneBuilder& scene, GameObject& canvas, FightUI_TeamInfo& info)
{
    // The local `panel` is already in scope inside its own initializer, so the widget function
    // needs its namespace.
    GameObject& panel =
        scene.place(canvas, Anchor::Bottom, {0, 136}, zorvak::panel(theme::picture::kOverlay, {702, 120}, "teamInfo"));
    for (std::size_t i = 0; i < kHeroCells; ++i) {
        // Cells repeat every 96 units: cell 0 starts at 12, cell 1 at 108, cell 2 at 204.
        const float x = 12 + static_cast<float>(i) * (kHeroCell + 8);
        GameObject& cell =
            scene.place(panel, Anchor::Left, {x, 0},
                        zorvak::panel(theme::picture::kParchment, {kHeroCell, kHeroCell}, fmt::format("hero_{}", i)));
        GameObject& icon = scene.place(cell, Anchor::Stretch, {6, 6}, picture("", {0, 0}, "Image_icon"));
        clearImage(icon);
        GameObject& level = scene.place(cell, Anchor::BottomRight, {-4, 0}, text("", {64, 28}, kSmallLight, "Text_lv"));
        // Entries are appended, so a second call with the same `info` would add six more cells
        // after the first six.
        info.HeroObjList.push_back({.cell = &cell, .Text_lv = level.get<Label>(), .Image_icon = &icon});
        cell.setActive(false);
    }
    GameObject& totals = scene.place(panel, Anchor::Right, {-12, 0}, picture("", {184, 104}, "totals"));
    clearImage(totals);
    scene.place(totals, Anchor::TopLeft, {0, -4}, picture("ui/icon/heart", {32, 32}));
    GameObject& back = scene.place(totals, Anchor::TopLeft, {40, -10},
                                   zorvak::panel(theme::picture::kProgressFrame, {kHpBarWidth + 8, 20}, "hpBar"));
    // The frame is 8 wider than the fill, which starts 4 in: a full bar keeps a margin of 4 at
    // both ends. Its rect is what `info` receives, not the frame's.
    GameObject& fill = scene.place(back, Anchor::Left, {4, 0},
                                   zorvak::panel(theme::picture::kProgressFill, {kHpBarWidth, 14}, "hpFill"));
    info.hpBarTransform = &rectTransformOf(fill);
    const TextLook sumLook{.size = theme::text::kSmall,
                           .color = theme::color::kLight,
                           .bold = true,
                           .alignment = Alignment::Left,
                           .wrap = false,
                           .bestFit = true,
                           .minSize = 14};
    info.text_hpSum =
        scene.place(totals, Anchor::TopLeft, {40, -36}, text("", {144, 28}, sumLook, "text_hpSum")).get<Label>();
    scene.place(totals, Anchor::BottomLeft, {0, 4}, picture("ui/icon/sword", {32, 32}));
    info.text_AtkSum =
        scene.place(totals, Anchor::BottomLeft, {40, 4}, text("", {144, 32}, sumLook, "text_AtkSum")).get<Label>();
}

} // namespace zorvak
