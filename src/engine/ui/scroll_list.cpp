/*
 * Drags, wheel turns and set positions all go through scrollBy, which moves the content and then
 * lets clamp pull it back. Both rest on extent, which compares the edges of viewport and content
 * on the canvas. Scrolled grows as the content moves left or up, so x and y corrections carry
 * opposite signs.
 */
#include "engine/ui/scroll_list.h"

#include "engine/scene/game_object.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace zorvak {

void ScrollList::onCreate()
{
    if (!object().get<ClipRect>())
        object().add<ClipRect>();
}

// Needs content to be set; the callers check it first.
ScrollList::Extent ScrollList::extent() const
{
    const Rect view = rectTransformOf(object()).canvasBounds();
    const Rect list = content->canvasBounds();
    return {
        .scrolled = {view.x - list.x, list.max().y - view.max().y},
        .overflow = {std::max(0.0f, list.width - view.width), std::max(0.0f, list.height - view.height)},
    };
}

void ScrollList::moveContent(glm::vec2 distance)
{
    content->setAnchoredPosition(content->anchoredPosition() + distance);
}

void ScrollList::clamp()
{
    if (!content)
        return;
    const Extent now = extent();
    // Content shorter than the viewport has an overflow of 0, which holds it at the top left.
    const glm::vec2 wanted = glm::clamp(now.scrolled, glm::vec2{0, 0}, now.overflow);
    glm::vec2 correction{0, 0};
    if (horizontal)
        correction.x = now.scrolled.x - wanted.x;
    // Content pulled 20 below its top has scrolled -20, so it moves up by 20.
    if (vertical)
        correction.y = wanted.y - now.scrolled.y;
    if (correction != glm::vec2{0, 0})
        moveContent(correction);
}

void ScrollList::scrollBy(glm::vec2 distance)
{
    if (!content)
        return;
    moveContent({horizontal ? distance.x : 0, vertical ? distance.y : 0});
    clamp();
}

glm::vec2 ScrollList::normalizedPosition() const
{
    if (!content)
        return {0, 1};
    const Extent now = extent();
    const float x = now.overflow.x > 0 ? now.scrolled.x / now.overflow.x : 0;
    const float y = now.overflow.y > 0 ? 1 - now.scrolled.y / now.overflow.y : 1;
    return {x, y};
}

void ScrollList::setNormalizedPosition(glm::vec2 position)
{
    if (!content)
        return;
    const Extent now = extent();
    // With an overflow of 600, a y of 0.25 wants 450 scrolled; from 100, the content moves up by
    // 350.
    const glm::vec2 wanted{position.x * now.overflow.x, (1 - position.y) * now.overflow.y};
    scrollBy({now.scrolled.x - wanted.x, wanted.y - now.scrolled.y});
}

void ScrollList::onDrag(const PointerEvent& event)
{
    scrollBy(event.delta);
}

void ScrollList::onScroll(const PointerEvent& event)
{
    // Turning the wheel away from the player shows what lies above (or to the left).
    const float distance = event.wheel * wheelStep;
    // A list that scrolls both ways answers the wheel only vertically.
    scrollBy(vertical ? glm::vec2{0, -distance} : glm::vec2{distance, 0});
}

} // namespace zorvak
