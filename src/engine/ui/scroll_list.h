#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <glm/vec2.hpp>

namespace zorvak {

class RectTransform;

/// A viewport onto a longer list: the finger drags the content, the wheel turns it, and it stops at either end
/// without overshooting. What lies outside the viewport is neither drawn nor tapped. A press on a row that moves past
/// the drag threshold scrolls the list instead of tapping the row.
class ScrollList : public Behaviour, public DragHandler, public ScrollHandler {
public:
    /// The rectangle that moves; for a vertical list it is anchored to the viewport's top and grows downwards.
    Ref<RectTransform> content;
    bool vertical = true;
    bool horizontal = false;
    /// Design pixels one wheel notch scrolls.
    float wheelStep = 72;

    /// Moves the content by a distance in canvas pixels, then keeps it within its ends.
    void scrollBy(glm::vec2 distance);
    /// How far the list has scrolled, 0 to 1 on each axis: 1 shows the top of a vertical list, 0 the left of a
    /// horizontal one, as the player reads them.
    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 position);
    /// Moves the content back within its ends, after rows came or went.
    void clamp();

    void onDrag(const PointerEvent& event) override;
    void onScroll(const PointerEvent& event) override;

    std::string_view typeName() const override { return "ScrollList"; }

protected:
    void onCreate() override;
    void onLateFrame() override { clamp(); }

private:
    struct Extent {
        /// How far the content's top has moved above the viewport's top (x: its left past the viewport's left).
        glm::vec2 scrolled;
        /// How much longer than the viewport the content is.
        glm::vec2 overflow;
    };
    Extent extent() const;
    void moveContent(glm::vec2 distance);
};

} // namespace zorvak
