/*
 * Shows and hides a confirmation panel, hidden from creation until the back button is pressed, and
 * loads the configured scene on OK.
 */
#include "game/core/widgets/btn_back_manage.h"

#include "engine/scene/world.h"

namespace zorvak {
namespace {

void show(const Ref<GameObject>& panel, bool shown)
{
    if (panel)
        panel->setActive(shown);
}

} // namespace

void BtnBackManage::onCreate()
{
    show(panel_backInfo, false);
}

void BtnBackManage::Btn_BackClick()
{
    show(panel_backInfo, true);
}

void BtnBackManage::Btn_Panel_BackOK()
{
    if (backSenceName.empty()) {
        writeConsoleError("back button: no scene to go back to");
        return;
    }
    // Reached only with a scene to load, so an OK without one leaves the time scale and the panel
    // unchanged.
    world().setTimeScale(1);
    world().loadScene(backSenceName);
}

void BtnBackManage::Btn_Panel_Cancel()
{
    show(panel_backInfo, false);
}

} // namespace zorvak
