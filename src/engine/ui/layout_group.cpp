/*
 * Runs the layout pass that concrete layouts share: gather the children, fit the own rectangle if
 * asked, then arrange. Subclasses supply the content size and the arrangement, and can position
 * children through the common placing step.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/rect_transform.h"

namespace zorvak {

std::vector<RectTransform*> LayoutGroup::laidOutChildren() const
{
    std::vector<RectTransform*> children;
    for (const auto& child : object().children()) {
        // Hidden children and those about to be destroyed take up no room.
        if (!child->activeSelf() || child->isDestroyPending())
            continue;
        if (auto* rect = child->get<RectTransform>())
            children.push_back(rect);
    }
    return children;
}

glm::vec2 LayoutGroup::preferredSize()
{
    const glm::vec2 content = contentSize(laidOutChildren());
    return content + glm::vec2{padding.left + padding.right, padding.top + padding.bottom};
}

Rect LayoutGroup::innerRect() const
{
    const Rect own = rectTransformOf(object()).frame().rect;
    return {own.x + padding.left, own.y + padding.bottom, own.width - padding.left - padding.right,
            own.height - padding.top - padding.bottom};
}

void LayoutGroup::layoutNow()
{
    // Nested layouts that fit their content go first, because this layout measures and places them
    // by their size.
    for (RectTransform* child : laidOutChildren())
        if (auto* inner = child->object().get<LayoutGroup>(); inner && inner->object().get<ContentSizeFitter>())
            inner->layoutNow();
    RectTransform& own = rectTransformOf(object());
    if (const auto* fitter = object().get<ContentSizeFitter>(); fitter && fitter->enabled()) {
        const glm::vec2 wanted = preferredSize();
        const glm::vec2 current = own.size();
        // An axis that is not fitted keeps its size: 300 by 200 wanting 250 by 480 becomes 300 by
        // 480 with only height fitted.
        own.setSize({fitter->fitWidth ? wanted.x : current.x, fitter->fitHeight ? wanted.y : current.y});
    }
    // The inner rectangle is read after the resize; an earlier one would place children by the old
    // size.
    arrange(laidOutChildren(), innerRect());
}

void LayoutGroup::place(RectTransform& child, const Rect& cell) const
{
    const Rect own = rectTransformOf(object()).frame().rect;
    const glm::vec2 topLeft{own.x, own.y + own.height};
    child.setAnchor({0, 1});
    child.setSizeDelta(cell.size());
    // The position runs from the parent's top-left to the child's pivot: a cell at (10, 50) sized
    // 100 by 40 with a centred pivot has it at (60, 70), which under a top-left of (0, 200) gives
    // (60, -130).
    child.setAnchoredPosition(cell.min() + child.pivot() * cell.size() - topLeft);
}

} // namespace zorvak
