#include "game/core/widgets/close_panel_on_outside_click.h"

#include "engine/input/event_system.h"
#include "engine/ui/ui_raycast.h"

#include <algorithm>

namespace zorvak {
namespace {

constexpr int kMouse = 0;

bool isDown(const PointerEvent& event)
{
    return event.phase == PointerPhase::Down;
}

} // namespace

void OutsideClickCloser::onPointerEvent(const PointerEvent& event, const std::vector<UiHit>& hits)
{
    if (!countsAsPress(event) || !targetPanel || !targetPanel->activeInHierarchy())
        return;
    if (hits.empty() || !isInside(hits))
        targetPanel->setActive(false);
}

bool OutsideClickCloser::isInside(const std::vector<UiHit>& hits) const
{
    return std::ranges::any_of(hits, [this](const UiHit& hit) { return hit.object == targetPanel.get(); });
}

bool ClosePanelOnOutsideClick::countsAsPress(const PointerEvent& event) const
{
    // The watcher hears the press before it is counted, so the first finger finds no other finger down.
    const bool firstFinger = event.pointerId != kMouse && eventSystem().pressedCount() == 0;
    return isDown(event) && (event.pointerId == kMouse || firstFinger);
}

bool Android_ClosePanelOnOutsideClick::countsAsPress(const PointerEvent& event) const
{
    // A desktop build takes the mouse branch; fingers are the phone's.
    return isDown(event) && event.pointerId == kMouse;
}

bool ClosePanelOnOutsideClick2::countsAsPress(const PointerEvent& event) const
{
    return isDown(event) && event.pointerId == kMouse;
}

bool ClosePanelOnOutsideClick2::isInside(const std::vector<UiHit>& hits) const
{
    for (const UiHit& hit : hits) {
        P2("result" + hit.object->name());
        if (判断Obj && hit.object->name() == 判断Obj->name())
            return true;
    }
    return false;
}

} // namespace zorvak
