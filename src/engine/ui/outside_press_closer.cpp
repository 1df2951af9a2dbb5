/*
 * Scans what lies under a fresh press and deactivates the panel object when nothing there counts
 * as inside; a press that hits nothing therefore closes it too.
 */
#include "engine/ui/outside_press_closer.h"

#include "engine/scene/game_object.h"
#include "engine/ui/ui_raycast.h"

namespace zorvak {

void OutsidePressCloser::onPointerEvent(const PointerEvent& event, const std::vector<UiHit>& hits)
{
    // The reference is tested before it is followed, since the panel may be unset.
    if (event.phase != PointerPhase::Down || !targetPanel || !targetPanel->activeInHierarchy())
        return;
    if (!isInside(hits))
        targetPanel->setActive(false);
}

bool OutsidePressCloser::isInside(const std::vector<UiHit>& hits) const
{
    for (const UiHit& hit : hits) {
        const bool marked = insideName.empty() ? hit.object == targetPanel.get() : hit.object->name() == insideName;
        if (marked)
            return true;
    }
    return false;
}

} // namespace zorvak
