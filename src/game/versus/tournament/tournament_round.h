#pragma once

// The bookkeeping of one tournament round, apart from what the maps draw. Pairing: every other player with hearts
// left fights this round, a bye joins when they would leave one over, the field is shuffled and laid out two by two
// on up to four maps; the player always stands on map 0, on the half opposite the side the opponent's record names.
// Results: each map reports once; when the last one does, the round ends in the results (the tournament goes on) or
// in the final ranking (the player is out, or nobody else is left). A time-out closes every map and reports the
// open ones as draws.

#include "game/versus/tournament/map_judge.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvak {

using JBSRecords = std::vector<std::shared_ptr<JBSPlayerData>>;

/// A fresh bye record.
std::shared_ptr<JBSPlayerData> makeBye();

class TournamentRound {
public:
    static constexpr std::string_view kByeName = "轮空";
    static constexpr std::string_view kByeCaption = "本轮轮空";
    static constexpr std::string_view kWonSuffix = " 胜";

    /// How the round ended when its last map reported.
    enum class Ending { Open, Results, Ranking };

    using Shuffle = std::function<void(JBSRecords&)>;

    /// Pairs the round from the tournament state, which it changes (`livePlayerList`, `curMePos`).
    TournamentRound(JBSManager& state, const Shuffle& shuffle);

    std::size_t mapCount() const { return maps_.size(); }
    MapJudge& map(std::size_t index) { return maps_[index]; }
    const MapJudge& map(std::size_t index) const { return maps_[index]; }
    /// The player's opponent on map 0 (a bye record when the player sits out).
    const std::shared_ptr<JBSPlayerData>& opponent() const { return opponent_; }
    /// The caption of a map's camera button.
    const std::string& caption(std::size_t index) const { return captions_[index]; }

    /// One map is decided; returns how the round stands after it. Only the report that completes the round returns
    /// something other than `Open`.
    Ending reportMap(std::size_t index, int result, const std::string& winnerUserName);
    /// The round's time is up; returns the ending that one of its reports made, or `Open`.
    Ending timeOver();

    /// The final ranking by place, made by the report that ended the tournament.
    const JBSRecords& ranking() const { return ranking_; }
    const std::vector<std::size_t>& fightEndIndexs() const { return fightEndIndexs_; }
    bool ended() const { return ended_; }

private:
    void setCaption(std::size_t index, std::string title);
    Ending endRound();
    /// The final ranking: the others still standing or the player first, then the eliminated, the latest first.
    void rankAll(bool othersLeft);

    JBSManager& state_;
    std::vector<MapJudge> maps_;
    std::vector<std::string> captions_;
    std::shared_ptr<JBSPlayerData> opponent_;
    std::vector<std::size_t> fightEndIndexs_;
    JBSRecords ranking_;
    bool ended_ = false;
};

} // namespace zorvak
