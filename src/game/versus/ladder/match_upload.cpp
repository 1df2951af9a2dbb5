/*
 * Fills one upload from GameMan's score and recorded rounds, sends it and passes on the id that
 * comes back.
 */
#include "game/versus/ladder/match_upload.h"

#include "game/core/state/game_man.h"
#include "game/versus/protocol/game_server_client.h"
#include "platform/log.h"

#include <cstddef>

namespace zorvak {

namespace {

constexpr std::size_t kUploadedRounds = 10;

} // namespace

std::optional<int> uploadLadderMatch(std::string userName, std::string playPos, std::string mapName)
{
    const GameMan& state = GameMan::Instance();
    LadderLineupUpload upload;
    upload.userName = std::move(userName);
    upload.score = state.playData ? state.playData->score : 0;
    upload.playPos = std::move(playPos);
    upload.mapName = std::move(mapName);
    const auto& rounds = state.stagePlayData;
    // With 13 rounds this is 3, so the last ten are sent. The comparison also keeps the unsigned
    // subtraction from wrapping when there are fewer than ten.
    const std::size_t first = rounds.size() > kUploadedRounds ? rounds.size() - kUploadedRounds : 0;
    upload.rounds.assign(rounds.begin() + static_cast<std::ptrdiff_t>(first), rounds.end());
    const std::optional<int> id = GameServerClient().addData(upload);
    logInfo("result:{}", id ? std::to_string(*id) : std::string("none"));
    return id;
}

} // namespace zorvak
