/*
 * Reads the line-up text kept in a stored record's `Json` into typed rounds or floors, through the
 * same `readAnswer` that parses the server's answers.
 */
#include "game/versus/protocol/server_records.h"

#include "game/versus/protocol/answer_reader.h"

namespace zorvak {

std::optional<std::vector<SamllStagePlayerData>> ladderRounds(const Ladder& ladder)
{
    return readAnswer<std::vector<SamllStagePlayerData>>("the line-up of a ladder record", ladder.Json);
}

std::optional<std::vector<SamllTowerPlayerData>> towerFloors(const X3Tower& climb)
{
    return readAnswer<std::vector<SamllTowerPlayerData>>("the line-up of a tower record", climb.Json);
}

} // namespace zorvak
