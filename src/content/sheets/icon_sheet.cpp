/*
 * Lays out a list of captioned pictures as one full-screen sheet under a heading. The cell size is
 * worked out first from the number of entries, and the grid, the icons and the captions all take
 * their measures from it.
 */
#include "content/sheets/icon_sheet.h"

#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/scene_camera.h"

#include <cmath>

namespace zorvak {
namespace {

constexpr glm::vec2 kSheetSize{1920, 1080};
constexpr float kMargin = 24;
constexpr float kHeadingHeight = 64;
constexpr float kCaptionShare = 0.22f;

/// The largest square cell that lays `count` cells out in the area.
float cellSizeFor(std::size_t count, glm::vec2 area)
{
    // Tries sizes in steps of 4. For 60 cells in 1872 by 944, 160 gives 11 columns and 6 rows, 960
    // high and too tall; 156 gives 12 columns and 5 rows, 780 high, and is returned. No cells at
    // all yield 200. The area must be at least 200 wide, or the column count could be zero.
    for (float size = 200; size > 24; size -= 4) {
        const auto columns = std::floor(area.x / size);
        const auto rows = std::ceil(static_cast<float>(count) / columns);
        if (rows * size <= area.y)
            return size;
    }
    // Returned without a check: 78 columns by 39 rows hold 3042 cells, and more would run past the
    // area.
    return 24;
}

} // namespace

void buildIconSheet(SceneBuilder& scene, const std::string& heading, const std::vector<SheetCell>& cells)
{
    scene.object("Main Camera").add<SceneCamera>().background = theme::color::kWood;
    GameObject& canvas = scene.canvas();
    scene.place(canvas, Anchor::Stretch, {kMargin / 2, kMargin / 2},
                panel(theme::picture::kParchment, kSheetSize, "ground"));
    scene.place(canvas, Anchor::Top, {0, -kMargin},
                text(heading, {kSheetSize.x, kHeadingHeight},
                     {.size = theme::text::kTitle, .bold = true, .wrap = false}, "heading"));
    // Three margins in height: above the heading, below it and under the grid. This leaves 1872 by
    // 944.
    const glm::vec2 area{kSheetSize.x - 2 * kMargin, kSheetSize.y - 3 * kMargin - kHeadingHeight};
    const float cell = cellSizeFor(cells.size(), area);
    GameObject& grid = scene.object("cells", &canvas);
    RectTransform& gridRect = rectTransformOf(grid);
    gridRect.setAnchor({0.5f, 0});
    gridRect.setPivot({0.5f, 0});
    gridRect.setSizeDelta(area);
    gridRect.setAnchoredPosition({0, kMargin});
    auto& layout = grid.add<GridLayout>();
    layout.cellSize = {cell, cell};
    const float iconSize = cell * (1 - kCaptionShare);
    // The computed size drops below 12 for cells under about 91, where the floor takes over;
    // fitting may still shrink long captions to 8.
    const TextLook captionLook{
        .size = std::max(12.0f, cell * kCaptionShare * 0.6f), .wrap = false, .bestFit = true, .minSize = 8};
    for (const SheetCell& entry : cells) {
        GameObject& slot = scene.object("cell", &grid);
        rectTransformOf(slot).setSizeDelta({cell, cell});
        // Placed before the icon and in the same box, so that the icon lies over it.
        if (!entry.backdrop.empty())
            scene.place(slot, Anchor::Top, {0, 0}, picture(entry.backdrop, {iconSize, iconSize}, "backdrop"));
        scene.place(slot, Anchor::Top, {0, 0}, picture(entry.picture, {iconSize, iconSize}, "icon"));
        scene.place(slot, Anchor::Bottom, {0, 0}, text(entry.caption, {cell, cell * kCaptionShare}, captionLook));
    }
}

} // namespace zorvak
