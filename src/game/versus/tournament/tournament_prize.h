#pragma once

// The prize of the final ranking. The place is the last row that holds the player's record (eighth when none does);
// the first three places may also win a hero talent by a roll, and every finished tournament counts as one more
// versus match, which opens the fast speed after three.

#include "game/data/talent_grants.h"
#include "game/versus/tournament/tournament_round.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvak {

struct PlayerData;

struct TournamentPrize {
    static constexpr int kNoPlace = 8;
    static constexpr int kAllOwnedGold = 50;
    static constexpr std::string_view kAllOwnedText = "已收集全部天赋, 转为奖励金币50";

    int place = kNoPlace;
    int gold = 0;
    std::string text;
};

/// The place of the player in a ranking of `rows` rows.
int placeOf(const JBSRecords& ranking, std::size_t rows);

/// Pays the prize of `place` into the record: gold, maybe a talent (`roll` answers a percent chance), one more
/// counted match. The caller saves.
TournamentPrize payPrize(int place, PlayerData& record, const std::function<bool(int percent)>& roll,
                         const std::vector<EvolutionInfo>& shuffledGrants);

/// Grants the first talent of the shuffled list that the player lacks, or 50 gold when all are owned; the text says
/// which.
std::string grantTalent(PlayerData& record, const std::vector<EvolutionInfo>& shuffled);

} // namespace zorvak
