/*
 * Both passes work in (along, across) order instead of (x, y), so the same arithmetic serves rows
 * and columns, and results are turned back before they become cells. Measuring adds up the sizes
 * the children have now. Arranging first works out the size each child is to get, then sets the
 * block in the inner rectangle by the alignment and places the children one after another.
 */
#include "engine/ui/linear_layout.h"

#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace zorvak {
namespace {

/// (along, across) of a vector in (x, y).
glm::vec2 toAxes(glm::vec2 v, LinearLayout::Axis axis)
{
    return axis == LinearLayout::Axis::Row ? v : glm::vec2{v.y, v.x};
}

glm::vec2 fromAxes(glm::vec2 v, LinearLayout::Axis axis)
{
    // Swapping the two components undoes itself, so one function converts both ways.
    return toAxes(v, axis);
}

} // namespace

glm::vec2 LinearLayout::sizeOf(const RectTransform& child, const std::vector<RectTransform*>& children,
                               const Rect& inner) const
{
    glm::vec2 size = toAxes(child.size(), axis_);
    const glm::vec2 room = toAxes(inner.size(), axis_);
    const float count = static_cast<float>(children.size());
    // Three children in a room of 320 with spacing 10 get (320 - 20) / 3 = 100 each. When the
    // spacing alone exceeds the room, the size stops at 0 instead of going negative. The division
    // relies on the list not being empty, which arrange checks first.
    if (controlsAlong())
        size.x = std::max(0.0f, (room.x - spacing * (count - 1)) / count);
    if (controlsAcross())
        size.y = room.y;
    return size;
}

glm::vec2 LinearLayout::contentSize(const std::vector<RectTransform*>& children)
{
    glm::vec2 total{0, 0};
    for (const RectTransform* child : children) {
        const glm::vec2 size = toAxes(child->size(), axis_);
        total.x += size.x;
        total.y = std::max(total.y, size.y);
    }
    // The count is unsigned, so subtracting 1 from an empty list would wrap to a huge number.
    if (!children.empty())
        total.x += spacing * static_cast<float>(children.size() - 1);
    return fromAxes(total, axis_);
}

void LinearLayout::arrange(const std::vector<RectTransform*>& children, const Rect& inner)
{
    if (children.empty())
        return;
    std::vector<glm::vec2> sizes;
    float along = 0;
    for (const RectTransform* child : children) {
        sizes.push_back(sizeOf(*child, children, inner));
        along += sizes.back().x;
    }
    along += spacing * static_cast<float>(children.size() - 1);

    // Rows run left to right and columns top to bottom; both are measured from the block's start.
    const glm::vec2 fraction = alignmentFraction(childAlignment);
    const glm::vec2 room = toAxes(inner.size(), axis_);
    // The fraction's y counts upwards while columns run down, hence the flip: 1 means the top, an
    // offset of 0.
    const float alongFraction = axis_ == Axis::Row ? fraction.x : 1 - fraction.y;
    const float acrossFraction = axis_ == Axis::Row ? 1 - fraction.y : fraction.x;
    float cursor = (room.x - along) * alongFraction;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const glm::vec2 size = sizes[i];
        const float acrossOffset = (room.y - size.y) * acrossFraction;
        const glm::vec2 cellSize = fromAxes(size, axis_);
        // Offsets from the inner rectangle's top-left corner, x to the right and y downwards.
        const glm::vec2 fromTopLeft =
            axis_ == Axis::Row ? glm::vec2{cursor, acrossOffset} : glm::vec2{acrossOffset, cursor};
        // A cell's y is its bottom edge: 30 below the top of a 200 high rectangle, a 50 high cell
        // starts at inner.y + 120.
        const Rect cell{inner.x + fromTopLeft.x, inner.y + inner.height - fromTopLeft.y - cellSize.y, cellSize.x,
                        cellSize.y};
        place(*children[i], cell);
        cursor += size.x + spacing;
    }
}

} // namespace zorvak
