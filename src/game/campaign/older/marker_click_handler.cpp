/*
 * Turns a press into a new run followed by a scene change, and pointer movement into hover states.
 * The run is set up before the page is asked for. The last hover state is remembered, so setState
 * is called only when it changes.
 */
#include "game/campaign/older/marker_click_handler.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/state/game_man.h"
#include "game/units/view/world_point.h"
#include "platform/log.h"

namespace zorvak {

void MarkerClickHandler::onPointerDown(const PointerEvent&)
{
    logInfo("MarkerClickHandler {}", levelSceneName);
    GameMan::Instance().InitStatg(levelSceneName);
    world().loadScene(kShopScene);
}

void MarkerClickHandler::onPointerEvent(const PointerEvent& event, const std::vector<UiHit>& hits)
{
    // Over the marker means over no widget and over its collider.
    const bool over = hits.empty() && worldObjectAt(event.position) == &object();
    if (over == over_)
        return;
    over_ = over;
    if (setState)
        setState(over ? 1 : 0);
}

} // namespace zorvak
