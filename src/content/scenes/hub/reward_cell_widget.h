#pragma once

// The small possession cell of the hub's panels (chest contents, the chest result, the buy dialog): a picture on its
// rarity frame, the count in its lower corner, and the name underneath. The bag's own cells belong to the gear tab;
// this one only shows.

#include "content/builder/widget.h"
#include "game/menu/chests/reward_cell.h"

#include <string>

namespace zorvak {

class GameObject;

/// A cell of `size` design pixels a side; the name line hangs below it.
Widget rewardCell(float size, std::string name = "rewardCell");

/// Shows a possession in a cell made by `rewardCell`.
void showRewardCell(GameObject& cell, const RewardCellView& view);

} // namespace zorvak
