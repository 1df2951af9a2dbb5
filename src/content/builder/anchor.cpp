/*
 * Turns an anchor into a point of the parent, y up, so top anchors have y = 1 and left ones x = 0.
 */
#include "content/builder/anchor.h"

namespace zorvak {

glm::vec2 anchorPoint(Anchor anchor)
{
    switch (anchor) {
    case Anchor::TopLeft:
        return {0, 1};
    case Anchor::Top:
        return {0.5f, 1};
    case Anchor::TopRight:
        return {1, 1};
    case Anchor::Left:
        return {0, 0.5f};
    case Anchor::Right:
        return {1, 0.5f};
    case Anchor::BottomLeft:
        return {0, 0};
    case Anchor::Bottom:
        return {0.5f, 0};
    case Anchor::BottomRight:
        return {1, 0};
    case Anchor::Center:
    case Anchor::Stretch:
        // Stretch has no single point and shares the centre's.
        break;
    }
    return {0.5f, 0.5f};
}

} // namespace zorvak
