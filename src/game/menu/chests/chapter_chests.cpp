/*
 * Draws the chest row for one map and carries out what its cells ask for: opening a chest or
 * showing a tip. Cell states come from the chest rules and the live record, and the row is redrawn
 * when the map is set or the number of claims changes. An opened chest goes through the rules
 * first, is saved, and only then is drawn in the result panel.
 */
#include "game/menu/chests/chapter_chests.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/core/state/game_man.h"
#include "game/data/map_info.h"
#include "game/menu/chests/chest_rules.h"
#include "game/menu/chests/panel_chest_man.h"
#include "game/menu/gear/gear_list_manage.h"
#include "game/menu/gear/item_cell.h"
#include "game/units/common/common.h"
#include "platform/log.h"
#include "platform/number_text.h"

namespace zorvak {

namespace {

void fill(PrefItem& cell, const ChestReward& reward)
{
    // Gear decides: a gear reward has no item and a count of 0.
    if (reward.gear)
        cell.SetupGear(*reward.gear, true);
    else
        cell.Setup(reward.item, reward.count, true);
}

std::string nameOf(const ChestReward& reward)
{
    if (reward.gear)
        return reward.gear->nickName;
    return reward.item ? reward.item->name : std::string();
}

} // namespace

void ChapterChests::onCreate()
{
    instance_ = this;
}

void ChapterChests::onFrame()
{
    // Other tabs claim too (the gear tab's test chest claims the first chest of map 1): the row follows the record.
    const GameMan* game = GameMan::Existing();
    // Comparing counts is enough, since opening a chest always appends an id, even one already
    // there. A row drawn at 4 claims is redrawn once the record holds 5.
    if (!shownMapId_.empty() && game && game->playData && game->playData->useChestsID.size() != claimsDrawn_)
        updateRow();
}

void ChapterChests::onDestroy()
{
    // A row created later may have taken over the instance; its reference must survive this one's
    // end.
    if (instance_.get() == this)
        instance_ = nullptr;
}

void ChapterChests::UpdateBox(const MapInfo& map)
{
    shownMapId_ = map.Id;
    updateRow();
}

void ChapterChests::updateRow()
{
    logInfo("UpdateBox  {}", shownMapId_);
    const MapChests* chests = findChests(shownMapId_);
    const GameMan* game = GameMan::Existing();
    const bool shown = chests && !chests->empty() && game && game->playData;
    // Stored even when the row ends up hidden; otherwise onFrame would see a difference and redraw
    // on every frame for a map without chests.
    if (game && game->playData)
        claimsDrawn_ = game->playData->useChestsID.size();
    for (const Ref<Panel_ChestMan>& cell : 章节宝箱List)
        if (cell)
            cell->object().setActive(shown);
    // The row's own frame goes with its cells: an empty strip would look like chests still to come.
    object().setActive(shown);
    if (!shown) {
        logInfo("Chests == null");
        return;
    }
    // An id that does not parse as a number counts as map 0.
    const int mapNumber = parseInt(shownMapId_).value_or(0);
    for (std::size_t i = 0; i < kCells && i < chests->size(); ++i) {
        const std::shared_ptr<const Chest>& chest = (*chests)[i];
        // The position i matters besides the chest itself, because the claim threshold depends on
        // the cell.
        if (章节宝箱List[i])
            章节宝箱List[i]->Setup(chest, chestCellState(*chest, mapNumber, static_cast<int>(i), *game->playData));
    }
}

void ChapterChests::Pub_ChestClick(const Chest& chest)
{
    GameMan& game = GameMan::Instance();
    if (!game.playData)
        return;
    if (panel_宝箱Info)
        panel_宝箱Info->setActive(true);
    // Nothing here asks whether the chest was already claimed: Panel_ChestMan checks that before
    // calling, and the test button relies on opening the same chest repeatedly.
    const std::vector<ChestReward> rewards = openChest(chest, *game.playData);
    // Claim and rewards are both in the record by now, so one save covers them, ahead of any
    // drawing.
    game.UpdatePlayer();
    showRewards(rewards);
    if (refreshHeader)
        refreshHeader();
    // The gear tab and its bonus follow the bag, when the tab exists.
    if (GearListManage* gear = GearListManage::Instance())
        gear->Pub_RefrAll();
}

void ChapterChests::Pub_ChestTip(const Chest& chest)
{
    if (panel_宝箱Tip)
        panel_宝箱Tip->setActive(true);
    // The tip rolls for itself and grants nothing; a later opening rolls again.
    const auto cells = chestTip(chest);
    // An empty entry still uses up its index, so drop k always belongs to cell k.
    for (std::size_t k = 0; k < cells.size() && k < tipItems.size(); ++k)
        if (cells[k] && tipItems[k]) {
            fill(*tipItems[k], *cells[k]);
            if (tipNames[k])
                tipNames[k]->text = nameOf(*cells[k]);
        }
}

void ChapterChests::showRewards(const std::vector<ChestReward>& rewards)
{
    GameObject* list = dropItemList.get();
    if (!list)
        return;
    // Without this the rewards of the previous chest would stay in the list.
    Common::DeleteAllChildren(*list);
    for (const ChestReward& reward : rewards) {
        Ref<GameObject> made = world().instantiate(pref_dropItem, list);
        PrefItem* cell = made ? made->get<PrefItem>() : nullptr;
        // Skips only the picture; the reward itself was granted in openChest.
        if (!cell)
            continue;
        fill(*cell, reward);
        if (nameCell)
            nameCell(*made, nameOf(reward));
    }
}

void ChapterChests::Btm_TestAdd()
{
    Pub_ChestClick(testChest());
    // The test chest carries the id of the first chest of map 1, whose cell then shows it claimed.
    if (!shownMapId_.empty())
        updateRow();
}

} // namespace zorvak
