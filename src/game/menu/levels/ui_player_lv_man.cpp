/*
 * Builds the level list and its info panel from the unlock table and the player's level. ShowList
 * creates one row per table entry; a tapped cell goes from its row through the registered
 * UIPlayerLvMan to the info panel, so rows need no link to the panel.
 */
#include "game/menu/levels/ui_player_lv_man.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/core/state/game_man.h"
#include "game/units/common/common.h"
#include "platform/log.h"

namespace zorvak {

void PrefLvReward::Setup(const LVUPInfo& shown, bool isShowBG)
{
    info = shown;
    items = shown.items;
    if (image_bg_green)
        image_bg_green->setActive(isShowBG);
    SetText(Text_LV.get(), shown.lv);
    // Hidden before the filling below, so that cells beyond the row's unlocks do not stay on show.
    for (std::size_t i = 1; i < kCells; ++i)
        if (cells[i].cell)
            cells[i].cell->setActive(false);
    // Bounded by both counts: a fourth unlock stays in items but gets no cell.
    for (std::size_t i = 0; i < kCells && i < items.size(); ++i)
        cells[i].fill(items[i]);
}

void PrefLvReward::BtnClick(int index)
{
    // A tap on a cell without an unlock does nothing.
    if (index < 0 || index >= static_cast<int>(items.size()))
        return;
    if (UIPlayerLvMan* list = UIPlayerLvMan::Instance())
        list->Pub_ShowInfo(items[static_cast<std::size_t>(index)]);
}

void PanelLVRewardInfo::Setup(const LVUnlockItem& item, bool /*isShowBG*/)
{
    logInfo("PanelLVRewardInfo");
    item1.fill(item);
    const auto shown = levelUnlockCell(item);
    if (!shown)
        return;
    SetText(text_title.get(), shown->title);
    SetText(text_memo.get(), shown->memo);
}

void PanelLVRewardInfo::Btn_Close()
{
    object().setActive(false);
}

void UIPlayerLvMan::onCreate()
{
    instance_ = this;
}

void UIPlayerLvMan::onDestroy()
{
    if (instance_.get() == this)
        instance_ = nullptr;
}

void UIPlayerLvMan::ShowList()
{
    logInfo("天赋-ShowList");
    GameObject* rows = itemList.get();
    if (!rows)
        return;
    // The list is rebuilt at each opening, so old rows must go first or they would stand beside
    // the new ones.
    Common::DeleteAllChildren(*rows);
    const GameMan* game = GameMan::Existing();
    // Without a record the list is shown as for level 1.
    const int playerLv = game && game->playData ? game->playData->PlayerLv : 1;
    SetText(text_playerLv.get(), fmt::format("当前等级 {}", playerLv));
    const std::vector<LVUPInfo>& table = levelUpUnlocks();
    // Holds one flag per table row, which lets the loop below use the same index for both.
    const std::vector<bool> green = passedRowFlags(table, playerLv);
    logInfo("lVUPInfos  {}", table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        Ref<GameObject> row = world().instantiate(perf_item, rows);
        // A row that could not be created, or whose object has no PrefLvReward, is passed over and
        // the rest still follow.
        if (auto* shown = row ? row->get<PrefLvReward>() : nullptr)
            shown->Setup(table[i], green[i]);
    }
}

void UIPlayerLvMan::Pub_ShowInfo(const LVUnlockItem& item)
{
    if (!panel_天赋介绍)
        return;
    panel_天赋介绍->object().setActive(true);
    panel_天赋介绍->Setup(item, false);
}

void UIPlayerLvMan::Btn_Close()
{
    // The info panel is closed with the list, so the next opening does not bring back an old info.
    if (panel_天赋介绍)
        panel_天赋介绍->object().setActive(false);
    object().setActive(false);
}

} // namespace zorvak
