/*
 * Runs two screens that each register themselves as their class's instance on creation. The item
 * list rebuilds its cells from the player's bag at creation and in a frame that finds GameMan's
 * IsItemNeedRef flag set. The inventory tab only sets which of its panels are visible.
 */
#include "game/menu/gear/older_item_screens.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/state/game_man.h"
#include "game/menu/gear/item_cell.h"
#include "game/units/common/common.h"

namespace zorvak {

namespace {

constexpr const char* kHandedOutItem = "布料1";
constexpr int kHandedOutCount = 2;

} // namespace

void PItemManage::onCreate()
{
    instance_ = this;
    listItems();
}

void PItemManage::onFrame()
{
    GameMan& game = GameMan::Instance();
    if (!game.IsItemNeedRef)
        return;
    // Lowered here, or every later frame would list again and hand out more cloth.
    game.IsItemNeedRef = false;
    listItems();
}

void PItemManage::onDestroy()
{
    // Clears the shared reference only while it still points at this object, so a newer screen's
    // registration survives.
    if (instance_.get() == this)
        instance_ = nullptr;
}

void PItemManage::listItems()
{
    GameMan& game = GameMan::Instance();
    GameObject* cells = itemList.get();
    if (!cells || !game.playData)
        return;
    Common::DeleteAllChildren(*cells);
    // Added before the loop reads the bag, so the new cloth is already in the list.
    game.playData->itemInventory.AddItem(kHandedOutItem, kHandedOutCount);
    game.UpdatePlayer();
    for (const auto& [item, count] : game.playData->itemInventory.GetAllItems()) {
        Ref<GameObject> made = world().instantiate(perf_item, cells);
        if (!made)
            continue;
        Common::SetParent保持缩放(*made, cells);
        if (auto* cell = made->get<PrefItem>())
            cell->Setup(item, count, false);
    }
}

void TabInvetoryManage::onCreate()
{
    instance_ = this;
    for (const Ref<GameObject>& panel : {panel_fightArea, panel_monster})
        if (panel)
            panel->setActive(false);
    if (panel_fightArea)
        panel_fightArea->setActive(true);
}

void TabInvetoryManage::onDestroy()
{
    if (instance_.get() == this)
        instance_ = nullptr;
}

} // namespace zorvak
