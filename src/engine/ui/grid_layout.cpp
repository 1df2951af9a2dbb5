/*
 * Sizes and places a block of equal cells. The column count drives both the measured size and the
 * placement, so the two agree.
 */
#include "engine/ui/grid_layout.h"

#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace zorvak {

int GridLayout::columnCount() const
{
    if (columns > 0)
        return columns;
    const float room = innerRect().width;
    const float step = cellSize.x + spacing.x;
    if (step <= 0)
        return 1;
    // A row of n cells has n - 1 gaps, so one spacing is added to the room: width 320, cells of
    // 100 and spacing 10 give 330 / 110 = 3 columns.
    return std::max(1, static_cast<int>(std::floor((room + spacing.x) / step)));
}

glm::vec2 GridLayout::blockSize(int count) const
{
    // With no children, the gap count below would be -1 and the size could turn negative.
    if (count == 0)
        return {0, 0};
    const int across = std::min(count, columnCount());
    // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    const int down = (count + columnCount() - 1) / columnCount();
    return {static_cast<float>(across) * cellSize.x + static_cast<float>(across - 1) * spacing.x,
            static_cast<float>(down) * cellSize.y + static_cast<float>(down - 1) * spacing.y};
}

glm::vec2 GridLayout::contentSize(const std::vector<RectTransform*>& children)
{
    return blockSize(static_cast<int>(children.size()));
}

void GridLayout::arrange(const std::vector<RectTransform*>& children, const Rect& inner)
{
    const int count = static_cast<int>(children.size());
    const int perRow = columnCount();
    const glm::vec2 block = blockSize(count);
    const glm::vec2 fraction = alignmentFraction(childAlignment);
    const float left = inner.x + (inner.width - block.x) * fraction.x;
    // The fraction counts from the bottom but rows run down from the top, so the rest of it is the
    // free share above: with 40 spare, Center starts 20 down.
    const float top = inner.y + inner.height - (inner.height - block.y) * (1 - fraction.y);
    for (int i = 0; i < count; ++i) {
        const int column = i % perRow;
        const int row = i / perRow;
        const float x = left + static_cast<float>(column) * (cellSize.x + spacing.x);
        // The extra cell height leads from the row's top edge to the cell's lower-left corner.
        const float y = top - static_cast<float>(row) * (cellSize.y + spacing.y) - cellSize.y;
        place(*children[static_cast<std::size_t>(i)], {x, y, cellSize.x, cellSize.y});
    }
}

} // namespace zorvak
