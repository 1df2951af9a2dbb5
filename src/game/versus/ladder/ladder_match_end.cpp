/*
 * Turns a match result and a dice throw into changes of the player's record and the texts that
 * describe them. payMatchEnd settles the result; diceRoll just computes, and payDice applies what
 * it computed, asking grantLadderTalent for high throws. Nothing here saves the record, so the
 * caller must.
 */
#include "game/versus/ladder/ladder_match_end.h"

#include "game/data/talent_grants.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvak {

namespace {

constexpr int kJackpotPoints = 100;
constexpr int kJackpotGold = 288;
constexpr int kGoldPerTenPoints = 10;
constexpr int kTicketPoints = 81;
constexpr int kTalentPoints = 98;
constexpr int kAllTalentsGold = 50;

} // namespace

MatchEndTexts payMatchEnd(PlayerData& record, int result)
{
    ++record.ladderCount;
    // Handed back before the score is copied, so the text includes it: a record at 1000 that loses
    // shows 1003 - 20 and ends at 983.
    record.score += kLadderScoreBack;
    const int score = record.score;
    const int gold = record.gold;
    MatchEndTexts texts;
    if (result == match_result::kLost) {
        texts.result = "失 败";
        texts.info = fmt::format("天梯: {} - {}\r\n金币: {} + 0", score, kLadderScoreStep, gold);
        record.score -= kLadderScoreStep;
        ++record.ladderFail;
    } else if (result == match_result::kDraw) {
        texts.result = "和 局";
        texts.info = fmt::format("当前积分:  {} - {}\r\n当前金币: {} +{}", score, kLadderScoreStep, gold, kDrawGold);
        record.score -= kLadderScoreStep;
        record.gold += kDrawGold;
    } else {
        texts.result = "胜 利";
        texts.info = fmt::format("天梯: {} + {}\r\n金币: {} + {}", score, kLadderScoreStep, gold, kWinGold);
        record.score += kLadderScoreStep;
        record.gold += kWinGold;
        ++record.ladderWin;
    }
    return texts;
}

DiceRoll diceRoll(int points)
{
    DiceRoll roll{.points = points};
    // Integer division: 57 points pay 5 gold and anything below 10 pays none, while 100 pays 288
    // instead of 10.
    roll.gold = points == kJackpotPoints ? kJackpotGold : points / kGoldPerTenPoints;
    roll.ticket = points >= kTicketPoints;
    roll.talent = points >= kTalentPoints;
    return roll;
}

std::string payDice(PlayerData& record, const DiceRoll& roll, Random& source)
{
    std::string text =
        fmt::format("骰子(1-100) : <color=#FF3700> {}</color>  点\r\n获得 : {}金", roll.points, roll.gold);
    if (roll.ticket) {
        text += "  锦标赛门票+1";
        ++record.JBSTicketCount;
    }
    // With every talent owned the grant adds its own 50 gold, so a throw of 99 then pays 9 + 50.
    if (roll.talent)
        text += "\r\n" + grantLadderTalent(record, source);
    record.gold += roll.gold;
    return text;
}

std::string grantLadderTalent(PlayerData& record, Random& source)
{
    std::vector<EvolutionInfo> grants = ladderEvolutions();
    // Shuffling once and taking the first talent still missing needs no redraws, however many are
    // owned already.
    source.shuffle(grants);
    for (const EvolutionInfo& grant : grants) {
        const auto owned = std::find_if(record.heroDataList.begin(), record.heroDataList.end(),
                                        [&](const HeroData& hero) { return hero.HeroCode == grant.heroNameEnum; });
        if (owned != record.heroDataList.end() && owned->HasEvolution1)
            continue;
        if (owned != record.heroDataList.end()) {
            owned->HasEvolution1 = true;
        } else {
            // A hero the player lacks is added at level 1 together with the talent.
            HeroData fresh;
            fresh.HeroCode = grant.heroNameEnum;
            fresh.Lv = 1;
            fresh.HasEvolution1 = true;
            record.heroDataList.push_back(fresh);
        }
        return fmt::format("获取: {}天赋", grant.heroNameEnum);
    }
    record.gold += kAllTalentsGold;
    return fmt::format("已收集全部天赋, 奖励金币{}", kAllTalentsGold);
}

void addToHistory(LadderHis& history, LadderResult result)
{
    history.list.insert(history.list.begin(), std::move(result));
}

} // namespace zorvak
