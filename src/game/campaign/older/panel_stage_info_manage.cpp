/*
 * Registers itself as the one panel, then hides and waits for a marker. ShowInfo remembers the
 * marker, and Btn_Fight hands that same marker to the map. The object's active flag doubles as the
 * "open" state, so the remembered marker cannot change under an open panel.
 */
#include "game/campaign/older/panel_stage_info_manage.h"

#include "engine/scene/game_object.h"
#include "game/campaign/older/campaign_map.h"
#include "game/campaign/older/zhan_yi_click_handler.h"
#include "platform/log.h"

namespace zorvak {

void PanelStageInfoManage::onCreate()
{
    instance_ = this;
    object().setActive(false);
}

void PanelStageInfoManage::onDestroy()
{
    // Another panel may have registered since; its entry must survive this one's end.
    if (instance_.get() == this)
        instance_ = nullptr;
}

void PanelStageInfoManage::ShowInfo(ZhanYiClickHandler& stageManage)
{
    if (object().activeSelf()) {
        logInfo("已经有窗口");
        return;
    }
    curStageManage = &stageManage;
    object().setActive(true);
    if (title)
        title(stageManage.nickname);
    if (info)
        info(stageManage.stageInfo);
    if (btn_Fight)
        btn_Fight->setActive(stageManage.isFighting);
}

void PanelStageInfoManage::Btn_Fight()
{
    object().setActive(false);
    CampaignMap* map = CampaignMap::instance();
    if (map && curStageManage)
        map->ToFightScenes(*curStageManage);
}

void PanelStageInfoManage::Btn_Close()
{
    object().setActive(false);
}

} // namespace zorvak
