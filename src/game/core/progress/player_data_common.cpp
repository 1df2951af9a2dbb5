/*
 * Merges by name alone: the first matching stack gains the count and its other fields stay as they
 * were.
 */
#include "game/core/progress/player_data_common.h"

namespace zorvak {

std::vector<PlayerItem>& PlayerDataCommon::AddItem(std::vector<PlayerItem>& list, const PlayerItem& item)
{
    for (PlayerItem& stack : list) {
        if (stack.itemName == item.itemName) {
            stack.itemCount += item.itemCount;
            return list;
        }
    }
    list.push_back(item);
    return list;
}

} // namespace zorvak
