/*
 * Zooms the main camera by changing its size on wheel events, within minZoom and maxZoom.
 */
#include "game/campaign/zhan_yi_camera.h"

#include "engine/scene/game_object.h"
#include "engine/view/scene_camera.h"

#include <algorithm>

namespace zorvak {

void ZhanYiCamera::onPointerEvent(const PointerEvent& event, const std::vector<UiHit>& /*hits*/)
{
    if (event.phase != PointerPhase::Wheel || event.wheel == 0)
        return;
    SceneCamera* camera = SceneCamera::main();
    if (!camera)
        return;
    const float axis = event.wheel * kWheelAxisPerNotch;
    // At zoomFactor 1, a wheel value of 1 turns size 6 into 5.75.
    camera->size = std::clamp(camera->size - axis * zoomFactor, minZoom, maxZoom);
}

} // namespace zorvak
