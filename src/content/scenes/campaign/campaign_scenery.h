#pragma once

#include "game/campaign/camp_tree_man.h"

#include <string>

namespace zorvak {

/// The scatterer's lists of a campaign map; empty lists for a map without scenery.
SceneryLists sceneryListsFor(const std::string& mapId);

} // namespace zorvak
