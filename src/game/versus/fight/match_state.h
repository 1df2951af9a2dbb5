#pragma once

// What the ladder's fights read of a match kept in the game state: each side's record, the opponent's stored round
// being fought, and the way on to the next scene of the match.

#include "game/core/records/battle_player_data.h"
#include "game/core/records/lineup.h"

#include <memory>
#include <string_view>

namespace zorvak {

class VersusFightScene;

/// A side's record, made empty when the match has none yet.
BattlePlayerData& sideRecord(std::shared_ptr<BattlePlayerData>& side);

/// The opponent's stored round being fought; its last round when it has fewer; null when it has none.
SamllStagePlayerData* opponentRound();

/// Loads a scene of the match at normal speed; one that this build lacks leaves the player where they are, with a
/// hint on the fight's canvas.
bool loadIfPresent(std::string_view scene, VersusFightScene& fight);

} // namespace zorvak
