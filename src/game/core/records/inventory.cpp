/*
 * Implements two stores: items counted in stacks by id, and gear kept as single pieces found by
 * uuid. Stacks are checked against the item catalogue when added to and again when listed. Refused
 * changes return false and leave the list as it was.
 */
#include "game/core/log/mono_base.h"
#include "game/core/records/player_data.h"
#include "game/data/item_catalogue.h"
#include "platform/log.h"

#include <algorithm>

namespace zorvak {

namespace {

// A template so that const and changing members share one search; the iterator type follows the
// list's constness.
template <class List>
auto stackOf(List& list, const std::string& itemId)
{
    return std::find_if(list.begin(), list.end(), [&](const InventoryItem& item) { return item.ItemId == itemId; });
}

} // namespace

bool Inventory::AddItem(const std::string& itemId, int amount)
{
    if (amount <= 0)
        return false;
    if (!itemCatalogue().contains(itemId)) {
        writeConsoleError("物品ID不存在：" + itemId);
        return false;
    }
    auto stack = stackOf(itemList, itemId);
    // Read before the append, which may invalidate the iterator; the later log line works from
    // this number for the same reason.
    const int before = stack == itemList.end() ? 0 : stack->Count;
    logWarning("{} 当前数量 {}", itemId, before);
    if (stack == itemList.end())
        itemList.push_back({.ItemId = itemId, .Count = amount});
    else
        stack->Count += amount;
    logWarning("{} 新数量 {}", itemId, before + amount);
    return true;
}

bool Inventory::RemoveItem(const std::string& itemId, int amount)
{
    if (amount <= 0)
        return false;
    auto stack = stackOf(itemList, itemId);
    // All or nothing: asking for 5 from a stack of 3 removes none.
    if (stack == itemList.end() || stack->Count < amount) {
        writeConsoleError("物品" + itemId + "数量不足");
        return false;
    }
    // Taking the exact count erases the stack, so no stack is left behind at 0.
    if (stack->Count == amount)
        itemList.erase(stack);
    else
        stack->Count -= amount;
    return true;
}

int Inventory::GetItemCount(const std::string& itemId) const
{
    const auto stack = stackOf(itemList, itemId);
    return stack == itemList.end() ? 0 : stack->Count;
}

std::vector<std::pair<std::shared_ptr<const Item>, int>> Inventory::GetAllItems() const
{
    std::vector<std::pair<std::shared_ptr<const Item>, int>> all;
    for (const InventoryItem& stack : itemList) {
        // An id the catalogue no longer knows is reported and left out of the result, but its
        // stack stays in the inventory.
        std::shared_ptr<const Item> item = itemCatalogue().find(stack.ItemId);
        if (!item) {
            writeConsoleError("物品ID " + stack.ItemId + " 在数据库中不存在");
            continue;
        }
        all.emplace_back(std::move(item), stack.Count);
    }
    return all;
}

// Takes the piece as it is, without looking for an equal uuid, and always returns true.
bool GearInventory::AddItem(Gear gear)
{
    itemList.push_back(std::move(gear));
    return true;
}

bool GearInventory::RemoveItem(const std::string& uuid)
{
    const auto piece =
        std::find_if(itemList.begin(), itemList.end(), [&](const Gear& gear) { return gear.uuid == uuid; });
    if (piece == itemList.end())
        return false;
    itemList.erase(piece);
    return true;
}

// Points at the piece inside the list, so edits through it change the inventory. Don't keep it
// across adding or removing gear; null means no such uuid.
Gear* GearInventory::GetUUID(const std::string& uuid)
{
    for (Gear& gear : itemList)
        if (gear.uuid == uuid)
            return &gear;
    return nullptr;
}

// The type must match exactly. The pointers follow list order and, like the one from GetUUID, last
// only while the list is unchanged.
std::vector<Gear*> GearInventory::GetAllItems(const std::string& bigType)
{
    std::vector<Gear*> pieces;
    for (Gear& gear : itemList)
        if (gear.bigType == bigType)
            pieces.push_back(&gear);
    return pieces;
}

} // namespace zorvak
