/*
 * Reads a tower-data answer into a local value first, so a failed read leaves the old opponents
 * standing.
 */
#include "game/versus/tower/tower_state.h"

#include "game/versus/protocol/game_server_client.h"

namespace zorvak {

bool takeTowerAnswer(std::string_view answer)
{
    std::optional<TowerData> read = readTowerData(std::string(answer));
    if (!read)
        return false;
    TowerState::towerData = std::move(*read);
    return true;
}

} // namespace zorvak
