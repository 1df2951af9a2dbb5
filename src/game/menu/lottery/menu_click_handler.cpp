/*
 * Opens the lottery's panel on a release that follows a press on this object.
 */
#include "game/menu/lottery/menu_click_handler.h"

#include "game/menu/lottery/cai_piao.h"
#include "game/units/view/world_point.h"

namespace zorvak {

void MenuClickHandler::onCreate()
{
    connectWorldPress();
}

void MenuClickHandler::onPointerDown(const PointerEvent&)
{
    isMouseDown = true;
}

void MenuClickHandler::onPointerUp(const PointerEvent&)
{
    // A release that began elsewhere finds the flag unset and is ignored.
    if (!isMouseDown)
        return;
    isMouseDown = false;
    if (CaiPiao* lottery = CaiPiao::instance())
        lottery->Pub_ShowPanel();
}

} // namespace zorvak
