/*
 * Passes won items to the scene's showRows and decides what the button does. The boss overload of
 * Setup sets isBoosDrop, which Btn_Ok reads later; nothing in this class clears it again. With the
 * flag set, closing is left to the map, and without a map the press does nothing.
 */
#include "game/campaign/older/panel_boss_drop_manage.h"

#include "engine/scene/game_object.h"
#include "game/campaign/older/campaign_map.h"

#include <fmt/format.h>

namespace zorvak {

void panel_BossDropManage::onCreate()
{
    if (稀有提示)
        稀有提示->setActive(false);
}

std::string panel_BossDropManage::rowText(const PlayerItemInfo& item)
{
    return fmt::format("{} X {}", item.itemName, item.itemCount);
}

void panel_BossDropManage::Setup(const std::vector<PlayerItemInfo>& realDropItems)
{
    if (showRows)
        showRows(realDropItems);
}

void panel_BossDropManage::Setup(const std::vector<BossDropItem>& /*bossDropItems*/)
{
    isBoosDrop = true;
    if (稀有提示)
        稀有提示->setActive(false);
}

void panel_BossDropManage::Btn_Ok()
{
    if (isBoosDrop) {
        if (CampaignMap* map = CampaignMap::instance())
            map->Pub_DropPanel_OK();
        return;
    }
    object().setActive(false);
}

} // namespace zorvak
