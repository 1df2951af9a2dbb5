/*
 * Pairs one tournament round and keeps its books until the last map has reported. The constructor
 * fills the shared tournament state and builds one judge per pair; reportMap then collects results
 * and lists players without hearts, and timeOver sends the missing reports through the same path.
 * The ended_ flag lets the round end once, either to go on or with a final ranking built from the
 * order of elimination.
 */
#include "game/versus/tournament/tournament_round.h"

#include "game/core/log/debug_base.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvak {
namespace {

constexpr std::string_view kRightSide = "右";
constexpr std::string_view kVersus = " VS ";

} // namespace

std::shared_ptr<JBSPlayerData> makeBye()
{
    auto bye = std::make_shared<JBSPlayerData>();
    bye->isLunKong = true;
    bye->shortName = std::string(TournamentRound::kByeName);
    bye->ladder.UserName = std::string(TournamentRound::kByeName);
    bye->battleHeartCount = 0;
    bye->battleTownCount = 0;
    return bye;
}

TournamentRound::TournamentRound(JBSManager& state, const Shuffle& shuffle) : state_(state)
{
    JBSRecords& live = state.livePlayerList;
    live.clear();
    for (const auto& record : state.playerDataList)
        if (record->battleHeartCount > 0)
            live.push_back(record);
    // The extra one is the player, who is not in the opponents' list.
    DebugBase::Log(fmt::format("本轮存活: {}", live.size() + 1));
    // With the player, an even count of opponents makes an odd field: one of them sits out.
    if (live.size() % 2 == 0)
        live.push_back(makeBye());
    shuffle(live);
    // The list is odd by now, so with the player the field is even: 7 opponents make 4 maps, and
    // no opponent at all leaves just the bye and 1 map.
    const std::size_t count = (live.size() + 1) / 2;
    maps_.reserve(count);
    captions_.resize(count);
    opponent_ = live[0];
    if (opponent_->ladder.PlayPos == kRightSide) {
        state.curMePos = "左";
        maps_.emplace_back(state.meData, opponent_, state.curRoundNo);
    } else {
        state.curMePos = "右";
        maps_.emplace_back(opponent_, state.meData, state.curRoundNo);
    }
    for (std::size_t index = 1; index < count; ++index) {
        const auto& first = live[2 * index - 1];
        const auto& second = live[2 * index];
        // Index 0 went to map 0, so map 1 takes entries 1 and 2, and map 3 takes entries 5 and 6.
        // Only the second record's side is asked: if it is the right one, the pair keeps its
        // order, otherwise the two swap halves.
        if (second->ladder.PlayPos == kRightSide)
            maps_.emplace_back(first, second, state.curRoundNo);
        else
            maps_.emplace_back(second, first, state.curRoundNo);
    }
    for (std::size_t index = 0; index < count; ++index) {
        maps_[index].decideBye();
        setCaption(index, maps_[index].left()->shortName + std::string(kVersus) + maps_[index].right()->shortName);
    }
}

void TournamentRound::setCaption(std::size_t index, std::string title)
{
    // A bye carries kByeName as its short name, so a pairing title that contains it is replaced as
    // a whole.
    captions_[index] = title.find(kByeName) != std::string::npos ? std::string(kByeCaption) : std::move(title);
}

TournamentRound::Ending TournamentRound::reportMap(std::size_t index, int result, const std::string& winnerUserName)
{
    fightEndIndexs_.push_back(index);
    setCaption(index,
               result == MapJudge::kDraw ? std::string(MapJudge::kDrawName) : winnerUserName + std::string(kWonSuffix));
    // The order of these pushes becomes the final order, because rankAll reverses the list:
    // whoever drops out later ranks higher. Byes have no hearts from the start and must be kept
    // out.
    for (const auto& record : {maps_[index].left(), maps_[index].right()})
        if (record->battleHeartCount <= 0 && !record->isLunKong)
            state_.dealDataList.push_back(record);
    // The judge's isFightEnd has to be set before its map reports, or the last report would still
    // find an open map and the round would not end.
    if (ended_ || std::ranges::any_of(maps_, [](const MapJudge& map) { return !map.isFightEnd; }))
        return Ending::Open;
    ended_ = true;
    return endRound();
}

TournamentRound::Ending TournamentRound::endRound()
{
    DebugBase::Log("统计本轮");
    const auto alive =
        std::ranges::count_if(state_.playerDataList, [](const auto& record) { return record->battleHeartCount >= 1; });
    DebugBase::Log("看看还有几个活的");
    DebugBase::Log(fmt::format("活的Count: {}", alive));
    const bool othersLeft = alive > 0;
    // The tournament goes on only while the player and at least one opponent have hearts; if
    // either side is gone, the ranking is made.
    if (othersLeft && state_.meData->battleHeartCount > 0)
        return Ending::Results;
    rankAll(othersLeft);
    std::string line = " 结束!!  排名: ";
    for (const auto& record : ranking_)
        line += record->ladder.UserName + " ";
    DebugBase::Log(line);
    return Ending::Ranking;
}

void TournamentRound::rankAll(bool othersLeft)
{
    ranking_.clear();
    std::ranges::reverse(state_.dealDataList);
    if (othersLeft) {
        DebugBase::Log(" 显示排名!");
        // Survivors keep the shuffled order of this round among themselves. The bye has no hearts
        // and drops out here.
        for (const auto& record : state_.livePlayerList)
            if (record->battleHeartCount >= 1)
                ranking_.push_back(record);
        ranking_.insert(ranking_.end(), state_.dealDataList.begin(), state_.dealDataList.end());
        return;
    }
    // The player is left out here and inserted once below. With A, B and C listed and the player
    // out of hearts, the result is A, player, B, C; with an empty list the minimum keeps the
    // insert position at 0.
    for (const auto& record : state_.dealDataList)
        if (record != state_.meData)
            ranking_.push_back(record);
    // The player standing last: first place. Out in the same report as the last opponent: listed once, second.
    const std::size_t place = state_.meData->battleHeartCount > 0 ? 0 : std::min<std::size_t>(1, ranking_.size());
    ranking_.insert(ranking_.begin() + static_cast<std::ptrdiff_t>(place), state_.meData);
}

TournamentRound::Ending TournamentRound::timeOver()
{
    Ending ending = Ending::Open;
    for (std::size_t index = 0; index < maps_.size(); ++index) {
        maps_[index].close();
        if (std::ranges::find(fightEndIndexs_, index) == fightEndIndexs_.end()) {
            const Ending now = reportMap(index, MapJudge::kDraw, std::string(MapJudge::kDrawName));
            // Once the round has ended, further reports return Open, so the ending is kept when it
            // appears and not overwritten by a later one.
            if (now != Ending::Open)
                ending = now;
        }
    }
    return ending;
}

} // namespace zorvak
