#include "game/campaign/older/zhan_yi_click_handler.h"

#include "engine/scene/game_object.h"
#include "game/campaign/older/campaign_map.h"
#include "game/campaign/older/panel_stage_info_manage.h"
#include "platform/log.h"

namespace zorvak {

bool ZhanYiClickHandler::isChest() const
{
    return object().name().find(kChestMark) != std::string::npos;
}

void ZhanYiClickHandler::onPointerDown(const PointerEvent&)
{
    isMouseDown = true;
}

void ZhanYiClickHandler::onPointerUp(const PointerEvent&)
{
    if (!isMouseDown)
        return;
    if (isChest() && isFighting) {
        // The chest stays pressed: it is gone once opened, and a second release must not open it twice.
        if (CampaignMap* map = CampaignMap::instance())
            map->Pub_ShowBoxInfo(*this);
        return;
    }
    isMouseDown = false;
    logInfo("Click_ {}", curStageName);
    if (PanelStageInfoManage* panel = PanelStageInfoManage::instance())
        panel->ShowInfo(*this);
}

} // namespace zorvak
