/*
 * Settles the fight on one map and writes its cost into the two shared player records. A bye is
 * decided at set-up by decideBye; otherwise advance calls judge or timeOut until isFightEnd is
 * set. Both end in decide, which stores the result and the winner's short name. guardsOf then
 * reads the hearts and giants left in a record to choose what that side fields.
 */
#include "game/versus/tournament/map_judge.h"

#include "game/core/log/debug_base.h"

namespace zorvak {

MapJudge::MapJudge(std::shared_ptr<JBSPlayerData> left, std::shared_ptr<JBSPlayerData> right, int round)
    : left_(std::move(left)), right_(std::move(right)), round_(round)
{
}

bool MapJudge::decideBye()
{
    // A bye sets the result alone: no winner name is stored and no heart is taken.
    if (left_->isLunKong) {
        fightRoundResult = kLeftLost;
        isFightEnd = true;
        return true;
    }
    if (right_->isLunKong) {
        fightRoundResult = kLeftWon;
        isFightEnd = true;
        return true;
    }
    return false;
}

bool MapJudge::decide(int result, std::string winner)
{
    isFightEnd = true;
    fightRoundResult = result;
    winnerUserName = std::move(winner);
    return true;
}

bool MapJudge::timeOut()
{
    DebugBase::Log("超时");
    return decide(kDraw, std::string(kDrawName));
}

bool MapJudge::judge(const MapFieldView& field)
{
    // Tested before the castles and teams, so this draw returns without touching hearts or giants.
    if (round_ >= kFinalRound && field.leftLive == 1 && field.rightLive == 1) {
        standOff = true;
        return decide(kDraw, std::string(kDrawName));
    }
    bool decided = false;
    // Each test on its own: a later one overrides the result of an earlier one in the same look.
    if (field.leftCastle && !field.leftCastleAlive) {
        DebugBase::Log("P1城堡炸了,输了");
        decided = decide(kLeftLost, right_->shortName);
        left_->battleHeartCount = 0;
    }
    if (field.rightCastle && !field.rightCastleAlive) {
        DebugBase::Log("P2城堡炸了,输了");
        decided = decide(kLeftWon, left_->shortName);
        right_->battleHeartCount = 0;
        rightCastleFell = true;
    }
    if (field.leftLive == 0) {
        DebugBase::Log("P1阵亡");
        --left_->battleHeartCount;
        decided = decide(kLeftLost, right_->shortName);
    }
    // With both teams wiped in one look, each side loses a heart and this last test leaves
    // kLeftWon as the result.
    if (field.rightLive == 0) {
        DebugBase::Log("敌队阵亡");
        --right_->battleHeartCount;
        decided = decide(kLeftWon, left_->shortName);
    }
    // The counts cover the whole map, so they are taken off once, in the deciding look; taking
    // them in every look would charge the same giant repeatedly.
    if (decided) {
        left_->battleTownCount -= field.leftGiantsDown;
        right_->battleTownCount -= field.rightGiantsDown;
    }
    return decided;
}

SideGuards guardsOf(const JBSPlayerData& record, int round)
{
    // Tested first, so the final rounds field a castle whatever the hearts. In round 4, two hearts
    // and two giants give one giant; two hearts and one giant give nothing.
    if (record.battleHeartCount == 1 || round >= MapJudge::kFinalRound)
        return {.castle = true, .giants = record.battleTownCount};
    if (record.battleHeartCount == 2 && record.battleTownCount == JBSPlayerData::kGiants)
        return {.castle = false, .giants = 1};
    return {};
}

} // namespace zorvak
