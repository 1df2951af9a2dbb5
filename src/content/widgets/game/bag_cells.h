#pragma once

// The cells of bags and reward lists, as templates that code copies into a list: the item cell (an item stack, a
// hero shard or a piece of gear), the gear bag cell and the cell that can be picked for dismantling. Each is a
// rarity frame with the icon inside and a small outlined caption along the bottom; the whole cell is the button.

#include "content/builder/widget.h"

#include <glm/vec2.hpp>

namespace zorvak {

inline constexpr glm::vec2 kBagCellSize{112, 112};

/// A grid of bag cells that code fills, five to a row. A bag whose cells carry a name underneath asks for that much
/// more room between its rows.
Widget bagGrid(float width, std::string name, float nameRoom = 0);

} // namespace zorvak
