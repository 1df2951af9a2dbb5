/*
 * In the late frame, moves the toast to the height of the first spot whose phase is active, or
 * leaves it in place.
 */
#include "content/scenes/campaign/toast_spot.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace zorvak {

void ToastSpot::onLateFrame()
{
    RectTransform* rect = toast.get();
    if (!rect)
        return;
    for (const Spot& spot : spots) {
        if (!spot.phase || !spot.phase->activeInHierarchy())
            continue;
        rect->setAnchoredPosition({rect->anchoredPosition().x, spot.bottom});
        return;
    }
}

} // namespace zorvak
