/*
 * Lists unworn equipment as cells, tracks which pieces are chosen and turns them into gold and
 * refining stones. The panel's selects holds the choice as uuids; cells and filters both change
 * it, and showResult then brings the button and the yield in line with it. Pieces are looked up in
 * the inventory again whenever they are needed, so no cell keeps a pointer to one. Confirming
 * removes the pieces, pays, saves, refreshes the other open views and hides the panel.
 */
#include "game/menu/gear/dismantle_panel.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/core/state/game_man.h"
#include "game/data/rarity_frame.h"
#include "game/menu/gear/gear_list_manage.h"
#include "game/menu/gear/widget_writes.h"
#include "game/menu/hub/tab_camp_manage.h"
#include "game/units/common/common.h"

#include <algorithm>
#include <array>

namespace zorvak {

using namespace gear_ui;

namespace {

constexpr int kGoldPerPiece = 50;

/// Refining stones by rarity, `Common` to `Red`.
constexpr std::array<int, 6> kStonesByRarity = {0, 1, 2, 4, 8, 16};

// Indexed by the same rarity number that filterPicks compares against.
constexpr std::array<std::string_view, 6> kRarityCaptions = {"无",         "绿品及以下", "蓝品及以下",
                                                             "紫品及以下", "橙品及以下", "红品及以下"};

// A rarity outside the table pays no stones instead of reading past its end.
int stonesOf(const Gear& gear)
{
    const int rarity = static_cast<int>(gear.itemRarity);
    return rarity >= 0 && rarity < static_cast<int>(kStonesByRarity.size()) ? kStonesByRarity[rarity] : 0;
}

// May be null, so callers test it before use.
PlayerData* record()
{
    return GameMan::Instance().playData.get();
}

} // namespace

// Every piece pays the same gold, and only the stones depend on rarity: one piece of rarity 3 and
// one of rarity 1 give 100 gold and 4 + 1 = 5 stones. The pointers must not be null; an empty list
// pays nothing.
DismantleYield dismantleYield(const std::vector<const Gear*>& pieces)
{
    DismantleYield yield;
    for (const Gear* piece : pieces) {
        yield.gold += kGoldPerPiece;
        yield.洗练石 += stonesOf(*piece);
    }
    return yield;
}

bool filterPicks(const Gear& gear, int tier, int rarity)
{
    const bool rarityFits = static_cast<int>(gear.itemRarity) <= rarity;
    if (tier == 0)
        return rarityFits;
    const bool tierFits = gear.tierNo <= tier;
    // With a tier set, rarity 0 means no rarity limit. Tier 2 with rarity 0 picks every piece up
    // to tier 2, while tier 2 with rarity 3 refuses a tier 2 piece of rarity 4.
    return rarity == 0 ? tierFits : tierFits && rarityFits;
}

std::string tierFilterCaption(int tier)
{
    // The literal begins with a zero that joins the number, so tier 2 reads "20级及以下".
    return tier == 0 ? "无" : std::to_string(tier) + "0级及以下";
}

std::string_view rarityFilterCaption(int rarity)
{
    return rarity >= 0 && rarity < static_cast<int>(kRarityCaptions.size()) ? kRarityCaptions[rarity]
                                                                            : std::string_view();
}

void PrefSelectItem::SetupGear(const Gear& gear, bool select)
{
    // Only the uuid is kept; Btn_Select uses it to find the piece again.
    gearUuid = gear.uuid;
    isSelect = select;
    paintIcon(image_icon, gear.iconPath);
    show(text_count, false);
    paint(image_bg, framePathOf(gear));
    write(gear_itemlv, std::to_string(gear.tierNo) + "0级");
    show(image_yes, select);
}

void PrefSelectItem::Setup(std::shared_ptr<const Item> shown, int count, bool fightEnd)
{
    if (!shown)
        return;
    item = std::move(shown);
    isFightEnd = fightEnd;
    paintIcon(image_icon, item->iconPath);
    write(text_count, std::to_string(count));
    itemRarityBG(*item, image_bg);
}

void PrefSelectItem::itemRarityBG(const Item& model, const Ref<Image>& image)
{
    paint(image, framePathOf(model));
}

void PrefSelectItem::Btn_Select()
{
    PlayerData* player = record();
    const Gear* gear = player ? player->gearInventory.GetUUID(gearUuid) : nullptr;
    Panel_分解Info* panel = Panel_分解Info::instance();
    if (!gear || !panel)
        return;
    // The tick flips only after piece and panel have both been found, so it cannot drift from the
    // panel's selection.
    isSelect = !isSelect;
    show(image_yes, isSelect);
    panel->Pub_SelectItem(*gear, isSelect);
}

void PrefTabSelectItem::Setup(const std::string& text)
{
    write(text_str, text);
}

void Panel_分解Info::onCreate()
{
    instance_ = this;
}

void Panel_分解Info::onDestroy()
{
    // Only the current instance clears the pointer, so a newer panel stays reachable.
    if (instance_.get() == this)
        instance_ = nullptr;
}

// Rebuilds the cells and the selection together. The old choice is always dropped, so applying a
// filter also discards pieces picked by hand.
void Panel_分解Info::listPieces(bool applyFilters)
{
    selects.clear();
    PlayerData* player = record();
    GameObject* cells = ItemList.get();
    if (!player || !cells)
        return;
    Common::DeleteAllChildren(*cells);
    int listed = 0;
    for (const Gear* piece : player->gearInventory.GetAllItems("装备")) {
        if (piece->IsEquipped)
            continue;
        // With applyFilters false nothing is picked, whatever the filter fields hold.
        const bool picked = applyFilters && filterPicks(*piece, curSelecttierNo, curRarityIndex);
        if (picked)
            selects.push_back(piece->uuid);
        Ref<GameObject> made = world().instantiate(pref_selectItem, cells);
        if (made) {
            Common::SetParent保持缩放(*made, cells);
            if (auto* cell = made->get<PrefSelectItem>())
                cell->SetupGear(*piece, picked);
        }
        ++listed;
    }
    show(emptyNote, listed == 0);
}

void Panel_分解Info::Pub_ShowGearList()
{
    object().setActive(true);
    show(result_ItemList, false);
    // Opening lists everything unpicked; the stored filters take effect only through RefrGearList.
    listPieces(false);
    showResult();
}

void Panel_分解Info::RefrGearList()
{
    listPieces(true);
    showResult();
}

std::vector<const Gear*> Panel_分解Info::chosenPieces() const
{
    std::vector<const Gear*> pieces;
    PlayerData* player = record();
    if (!player)
        return pieces;
    // A uuid that is no longer in the inventory is passed over, so it adds nothing to the yield.
    for (const std::string& uuid : selects)
        if (const Gear* piece = player->gearInventory.GetUUID(uuid))
            pieces.push_back(piece);
    return pieces;
}

void Panel_分解Info::showResult()
{
    // Set before the early return below, so the button is also greyed when the last piece is
    // unpicked.
    if (Button* breakButton = btn_Break.get())
        breakButton->setInteractable(!selects.empty());
    if (selects.empty()) {
        show(result_ItemList, false);
        return;
    }
    show(result_ItemList, true);
    const DismantleYield yield = dismantleYield(chosenPieces());
    goldCount = yield.gold;
    洗练石Count = yield.洗练石;
    write(Text_金币Count, std::to_string(goldCount));
    write(Text_碎片Count, std::to_string(洗练石Count));
}

void Panel_分解Info::Pub_SelectItem(const Gear& gear, bool isAdd)
{
    // Adding a chosen piece or removing one that is not chosen changes nothing, so a piece cannot
    // be counted twice.
    const auto place = std::ranges::find(selects, gear.uuid);
    if (isAdd && place == selects.end())
        selects.push_back(gear.uuid);
    if (!isAdd && place != selects.end())
        selects.erase(place);
    showResult();
}

void Panel_分解Info::Btn_Break()
{
    PlayerData* player = record();
    if (selects.empty() || !player)
        return;
    // The yield is counted again from what is chosen, so that it pays exactly what it removes.
    const DismantleYield yield = dismantleYield(chosenPieces());
    // Removal has to follow the count, because chosenPieces finds the pieces through the inventory
    // and would return none afterwards.
    for (const std::string& uuid : selects)
        player->gearInventory.RemoveItem(uuid);
    selects.clear();
    player->gold += yield.gold;
    player->itemInventory.AddItem("洗练石", yield.洗练石);
    GameMan::Instance().UpdatePlayer();
    // The refreshes come after payment and removal so that they show the new state; a view that
    // does not exist is skipped.
    if (GearListManage* gearTab = GearListManage::Instance())
        gearTab->Pub_RefrAll();
    if (TabCampManage* camp = TabCampManage::instance())
        camp->Pub_RefrPlayerData();
    object().setActive(false);
}

void Panel_分解Info::Btn_SelectTab1(int index)
{
    // The index is used as the tier itself, with 0 for no tier limit.
    curSelecttierNo = index;
    write(SelectTab1_Text, tierFilterCaption(index));
    RefrGearList();
}

void Panel_分解Info::Btn_SelectTab2(int index)
{
    // The index is compared directly with a piece's rarity number, so the drop-down entries must
    // follow that order.
    curRarityIndex = index;
    if (const std::string_view caption = rarityFilterCaption(index); !caption.empty())
        write(SelectTab2_Text, std::string(caption));
    RefrGearList();
}

void Panel_分解Info::Btn_Close()
{
    object().setActive(false);
}

} // namespace zorvak
