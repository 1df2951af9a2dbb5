/*
 * Draws the gear tab from the player record and routes taps to the panels. The worn flag on each
 * piece decides where it appears: the lists are rebuilt from the flags, and the slots are filled
 * on the way. The bonus is then summed from the slots, so the slots must be up to date before
 * RefrGearAttr runs. Changes to the worn gear go through Pub_GearPutOn, which keeps flags, slots,
 * bonus and bag in step.
 */
#include "game/menu/gear/gear_list_manage.h"

#include "engine/scene/world.h"
#include "game/core/state/game_man.h"
#include "game/data/gear_catalogue.h"
#include "game/menu/gear/bag_layout.h"
#include "game/menu/gear/dismantle_panel.h"
#include "game/menu/gear/gear_bag_cell.h"
#include "game/menu/gear/gear_bonus.h"
#include "game/menu/gear/gear_info_panel.h"
#include "game/menu/gear/gear_slot_item.h"
#include "game/menu/gear/item_cell.h"
#include "game/menu/gear/item_info_panel.h"
#include "game/menu/gear/purse_bar.h"
#include "game/menu/gear/streng_man.h"
#include "game/menu/gear/test_chest.h"
#include "game/menu/gear/totem_panel.h"
#include "game/menu/gear/widget_writes.h"
#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"

namespace zorvak {

namespace {

// Makes a cell from a template under the container and answers its Cell component. The answer can
// be null, so callers test it before filling the cell.
template <typename Cell>
Cell* addCell(GameObject& container, const std::string& cellTemplate)
{
    Ref<GameObject> made = world().instantiate(cellTemplate, &container);
    if (!made)
        return nullptr;
    Common::SetParent保持缩放(*made, &container);
    return made->get<Cell>();
}

PlayerData* record()
{
    return GameMan::Instance().playData.get();
}

} // namespace

void GearListManage::onCreate()
{
    instance_ = this;
    created_ = true;
    Pub_RefrAll();
}

void GearListManage::onEnable()
{
    // The first showing is the creation, which has just drawn everything.
    if (created_) {
        created_ = false;
        return;
    }
    Pub_RefrAll();
}

void GearListManage::onDestroy()
{
    // Only the registered tab clears the pointer; one destroyed after its successor was created
    // leaves the successor registered.
    if (instance_.get() == this)
        instance_ = nullptr;
}

void GearListManage::Pub_RefrAll()
{
    RefrPlayerInfo();
    ShowGearList();
    ShowGemList();
    ShowItemList();
    // Stays after ShowGearList, since it sums what the slots hold.
    RefrGearAttr();
}

void GearListManage::RefrPlayerInfo()
{
    if (Panel_PlayerDiamond* purse = panel_玩家钻石金币.get())
        purse->RefrPlayerData();
}

PutOnGearItem* GearListManage::slotOf(const std::string& useType) const
{
    // A use type outside the six has no index and so gives null, as does a slot that is not set.
    const auto index = gearSlotIndex(useType);
    return index ? slots[*index].get() : nullptr;
}

std::array<Gear*, kGearSlotCount> GearListManage::slotPieces() const
{
    std::array<Gear*, kGearSlotCount> pieces{};
    for (std::size_t i = 0; i < kGearSlotCount; ++i)
        if (const PutOnGearItem* slot = slots[i].get())
            pieces[i] = slot->gear();
    return pieces;
}

int GearListManage::listGear(const std::string& bigType, const Ref<GameObject>& container,
                             const std::string& cellTemplate, bool fillSlots)
{
    PlayerData* player = record();
    GameObject* cells = container.get();
    // Answering 0 here makes the callers show the note for an empty bag.
    if (!player || !cells)
        return 0;
    // The cells are rebuilt from nothing at each call; without this the new ones would be added
    // behind the old.
    Common::DeleteAllChildren(*cells);
    int listed = 0;
    for (Gear* piece : player->gearInventory.GetAllItems(bigType)) {
        if (piece->IsEquipped) {
            // With fillSlots false the slot stays null, and the test below then skips every worn
            // piece. When two pieces are marked worn for one slot, the later one ends up in it,
            // the same choice wornPieces makes.
            PutOnGearItem* slot = fillSlots ? slotOf(piece->UseType) : nullptr;
            if (slot)
                slot->Setup(*piece);
            // A worn totem is shown in the totem panel; a worn piece without a slot goes back to the bag.
            if (slot || !fillSlots)
                continue;
        }
        if (auto* cell = addCell<PrefGearItem>(*cells, cellTemplate))
            cell->Setup(piece);
        ++listed;
    }
    // Empty cells fill the bag up to bagCellCount. If that gave 20 for 7 pieces, 13 empty cells
    // would follow. The padding is not counted in the answer, so 0 still means an empty bag.
    for (int pad = listed; pad < bagCellCount(listed); ++pad)
        if (auto* cell = addCell<PrefGearItem>(*cells, cellTemplate))
            cell->Setup(nullptr);
    return listed;
}

void GearListManage::ShowGearList()
{
    // All slots are emptied first because listGear touches only those with a worn piece. clear
    // leaves the worn flags alone, which matters as listGear reads them next.
    for (const Ref<PutOnGearItem>& slot : slots)
        if (PutOnGearItem* shown = slot.get())
            shown->clear();
    const int listed = listGear("装备", 装备itemList, perf_item, true);
    gear_ui::show(emptyNotes[0], listed == 0);
}

void GearListManage::ShowGemList()
{
    GameMan::Instance().UpdatePlayer();
    const int listed = listGear("图腾", 魔石itemList, perf_item魔石, false);
    gear_ui::show(emptyNotes[1], listed == 0);
}

void GearListManage::ShowItemList()
{
    PlayerData* player = record();
    GameObject* cells = 材料itemList.get();
    if (!player || !cells)
        return;
    Common::DeleteAllChildren(*cells);
    int listed = 0;
    for (const auto& [item, count] : player->itemInventory.GetAllItems()) {
        // Skipped before counting, so a player who owns nothing but these two still sees the empty
        // note.
        if (item->id == "金币" || item->id == "钻石")
            continue;
        if (auto* cell = addCell<PrefItem>(*cells, perf_item材料)) {
            cell->Setup(item, count, false);
            if (nameMaterial)
                nameMaterial(cell->object(), item->name);
        }
        ++listed;
    }
    for (int pad = listed; pad < bagCellCount(listed); ++pad)
        if (auto* cell = addCell<PrefItem>(*cells, perf_item材料))
            cell->Setup(nullptr, 0, false);
    gear_ui::show(emptyNotes[2], listed == 0);
}

void GearListManage::RefrGearAttr()
{
    // The refresh comes first, so that the callback is given the bonus as it stands after it.
    refreshGearBonus(slotPieces());
    if (showGearBonus)
        showGearBonus(fightContext().gloGearBuff);
}

void GearListManage::Pub_GearClickItem(Gear* gear)
{
    if (!gear)
        return;
    if (gear->bigType == "装备") {
        const PutOnGearItem* slot = slotOf(gear->UseType);
        const Gear* old = slot ? slot->gear() : nullptr;
        // This compares addresses, so the caller must pass the inventory's own piece, not a copy.
        // Another piece in the slot leads to the compare panel; an empty slot, or a tap on the
        // worn piece itself, leads to the plain one.
        if (old && old != gear && !old->id.empty()) {
            if (Panel_GearInfo_Change* compare = panel_gearInfo_change.get())
                compare->Setup(*gear, *old);
            return;
        }
        if (Panel_GearInfo* info = panel_gearInfo.get())
            info->Setup(*gear);
        return;
    }
    if (gear->bigType == "图腾")
        if (Panel_图腾Info* totem = panel_魔石Info.get())
            totem->Setup(*gear);
}

void GearListManage::Pub_材料ClickItem(std::shared_ptr<const Item> item)
{
    if (Panel_ItemInfo* info = panel_材料Info.get())
        info->Setup(std::move(item));
}

void GearListManage::Pub_GearPutOn(Gear& gear)
{
    // The slot moves the worn flag from the old piece to the new one. The bonus is summed from the
    // slots after that, and the redraw at the end reads the flags, so the old piece returns to the
    // bag and the new one leaves it.
    if (PutOnGearItem* slot = slotOf(gear.UseType))
        slot->Setup(gear);
    RefrGearAttr();
    GameMan::Instance().UpdatePlayer();
    ShowGearList();
}

void GearListManage::Btn_Streng()
{
    Btn_Streng(nullptr);
}

void GearListManage::Btn_Streng(Gear* gear)
{
    StrengMan* streng = Panel_streng.get();
    if (!streng)
        return;
    streng->object().setActive(true);
    // The panel gets copies of the pieces, one entry per slot. An empty slot becomes nullopt
    // rather than being left out, so an entry's position is still its slot index.
    std::vector<std::optional<Gear>> pieces;
    for (const Gear* piece : slotPieces())
        pieces.push_back(piece ? std::optional<Gear>(*piece) : std::nullopt);
    streng->Setup(std::move(pieces), gear);
}

void GearListManage::Btn_分解()
{
    if (Panel_分解Info* dismantle = panel_分解Info.get())
        dismantle->Pub_ShowGearList();
}

void GearListManage::Btm_TestAdd()
{
    PlayerData* player = record();
    if (!player)
        return;
    // The grant goes into the record before the redraw, so the bags already hold the drops when
    // the callback shows them.
    const ChestGrant grant = openTestChest(*player);
    GameMan::Instance().UpdatePlayer();
    Pub_RefrAll();
    if (showTestChest)
        showTestChest(grant.gearUuids, grant.items);
}

} // namespace zorvak
