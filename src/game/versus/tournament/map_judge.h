#pragma once

// The judge of one tournament map. Both halves are stored line-ups (or the player's), told apart by map half: the
// left record stands on "P1", the right on "P2", whoever the player is. The judge looks at the field every half
// second of game time; a fallen castle throws its side out of the tournament, a wiped team costs one heart, and a
// fight still open after three minutes, or down to one unit a side from round 10 on, is a draw that costs nothing.
// Results are told from the left half's view: 1 left won, -1 left lost, 100 draw.

#include "game/versus/tournament/jbs_manager.h"

#include <memory>
#include <string>

namespace zorvak {

/// What the judge sees of a map's field at one look.
struct MapFieldView {
    bool leftCastle = false;
    bool leftCastleAlive = false;
    bool rightCastle = false;
    bool rightCastleAlive = false;
    int leftLive = 0;
    int rightLive = 0;
    /// Giants of each half that have fallen on this map.
    int leftGiantsDown = 0;
    int rightGiantsDown = 0;
};

class MapJudge {
public:
    static constexpr float kJudgeSeconds = 0.5f;
    static constexpr float kTimeOutSeconds = 180;
    static constexpr int kFinalRound = 10;
    static constexpr int kLeftWon = 1;
    static constexpr int kLeftLost = -1;
    static constexpr int kDraw = 100;
    static constexpr std::string_view kDrawName = "和局";

    MapJudge(std::shared_ptr<JBSPlayerData> left, std::shared_ptr<JBSPlayerData> right, int round);

    /// Decides a map that holds a bye at set-up; true when it did. Such a map never reports by itself.
    bool decideBye();
    /// One frame of `dt` seconds of game time; true when this frame decided the map. `look` is asked only on a
    /// judging frame.
    template <class Look>
    bool advance(float dt, Look&& look)
    {
        if (isFightEnd)
            return false;
        sumTime += dt;
        timer += dt;
        if (sumTime > kTimeOutSeconds)
            return timeOut();
        if (timer < kJudgeSeconds)
            return false;
        timer = 0;
        return judge(look());
    }
    /// The round's time is up: the map is closed whatever its state.
    void close() { isFightEnd = true; }

    const std::shared_ptr<JBSPlayerData>& left() const { return left_; }
    const std::shared_ptr<JBSPlayerData>& right() const { return right_; }

    bool isFightEnd = false;
    /// The right castle fell in the deciding look, whatever a later test made of the result.
    bool rightCastleFell = false;
    /// Decided by the one-unit stand-off of the late rounds (not by the time-out).
    bool standOff = false;
    int fightRoundResult = 0;
    std::string winnerUserName;
    float sumTime = 0;
    float timer = 0;

private:
    bool judge(const MapFieldView& field);
    bool timeOut();
    bool decide(int result, std::string winner);

    std::shared_ptr<JBSPlayerData> left_;
    std::shared_ptr<JBSPlayerData> right_;
    int round_ = 1;
};

/// What a record fields beside its heroes this round: a castle at one heart or from round 10, with every giant it
/// has left; at two hearts with both giants, one giant.
struct SideGuards {
    bool castle = false;
    int giants = 0;
};
SideGuards guardsOf(const JBSPlayerData& record, int round);

} // namespace zorvak
