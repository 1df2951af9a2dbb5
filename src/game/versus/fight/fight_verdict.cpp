/*
 * Turns a snapshot of the field into at most one verdict, and a verdict into a result number, a
 * heart loss or a rating text. Nothing is remembered between calls, so the caller counts the field
 * afresh each time and keeps for itself that a fight is over.
 */
#include "game/versus/fight/fight_verdict.h"

#include "game/core/records/ladder_history.h"

namespace zorvak {

namespace {

constexpr int kHeartsOnTop = 2;

bool standOff(const FieldCount& field, DrawRule rule)
{
    const bool oneEach = field.playerLive == 1 && field.opponentLive == 1;
    switch (rule) {
    case DrawRule::None:
        return false;
    case DrawRule::FinalRound:
        return field.finalRound && oneEach;
    case DrawRule::BothCastles:
        return field.playerCastle && field.opponentCastle && oneEach;
    case DrawRule::CastlesAlone:
        return field.playerCastle && !field.playerCastleDown && field.opponentCastle && !field.opponentCastleDown &&
               oneEach;
    }
    return false;
}

} // namespace

std::optional<FightVerdict> judgeField(const FieldCount& field, DrawRule rule)
{
    if (standOff(field, rule))
        return FightVerdict::Draw;
    // Both flags are needed: in a fight without castles they stay false, and a wiped team decides
    // it.
    if (field.playerCastle && field.playerCastleDown)
        return FightVerdict::MatchLost;
    if (field.opponentCastle && field.opponentCastleDown)
        return FightVerdict::MatchWon;
    // Tested before the player's own count; with the two tests swapped, 0 against 0 would become a
    // lost round.
    if (field.opponentLive == 0)
        return FightVerdict::RoundWon;
    if (field.playerLive == 0)
        return FightVerdict::RoundLost;
    return std::nullopt;
}

bool endsMatch(FightVerdict verdict)
{
    return verdict == FightVerdict::MatchLost || verdict == FightVerdict::MatchWon || verdict == FightVerdict::Draw;
}

bool playerWon(FightVerdict verdict)
{
    return verdict == FightVerdict::RoundWon || verdict == FightVerdict::MatchWon;
}

int resultOf(FightVerdict verdict)
{
    // Taken out first, because `playerWon` is false for a draw too.
    if (verdict == FightVerdict::Draw)
        return match_result::kDraw;
    return playerWon(verdict) ? match_result::kWon : match_result::kLost;
}

int heartLoss(int survivors)
{
    // Three survivors cost 3 + 2 = 5 hearts.
    return survivors + kHeartsOnTop;
}

std::string_view roundRating(bool won, int survivors)
{
    if (won) {
        if (survivors >= 5)
            return "完全碾压";
        if (survivors == 4)
            return "碾压";
        if (survivors == 3)
            return "大优势";
        return "对线小优";
    }
    if (survivors >= 4)
        return "被碾压";
    if (survivors == 3)
        return "大劣势";
    return "对线小亏";
}

} // namespace zorvak
