/*
 * Each late frame counts the list's active children that are not being destroyed, and resizes the
 * panel only when the resulting height differs from its present one.
 */
#include "content/widgets/fit_to_rows.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace zorvak {

void FitToRows::onLateFrame()
{
    if (!list)
        return;
    int shown = 0;
    for (const auto& child : list->children())
        if (child->activeSelf() && !child->isDestroyPending())
            ++shown;
    // Rounds up, so 7 items in 5 columns give (7 + 4) / 5 = 2 rows; an empty list still gets one
    // row.
    const int rows = std::max(1, (shown + columns - 1) / std::max(1, columns));
    const float height = around + static_cast<float>(rows) * rowHeight + static_cast<float>(rows - 1) * spacing;
    RectTransform& rect = rectTransformOf(object());
    const float was = rect.size().y;
    if (was == height)
        return;
    rect.setSize({rect.size().x, height});
    // With pivot y at 0.5, growing from 100 to 160 moves the panel by -60 * 0.5 = -30, which holds
    // the top still.
    if (keepTop)
        rect.setAnchoredPosition(rect.anchoredPosition() + glm::vec2{0, (was - height) * (1 - rect.pivot().y)});
}

} // namespace zorvak
