/*
 * Builds log requests for one server action: each function packs its facts into the same two text
 * values and returns the request unsent, leaving the sending to the caller.
 */
#include "game/versus/protocol/event_log_requests.h"

#include "game/core/state/constant.h"

#include <fmt/format.h>

namespace zorvak {
namespace {

constexpr std::string_view kAction = "Addlog";
constexpr std::string_view kFixedPlayerName = "Zorvak2";

} // namespace

LadderRequest eventLog(std::string_view eventName)
{
    return LadderRequest(kAction, {{"playname", kFixedPlayerName}, {"eventname", eventName}});
}

LadderRequest campaignLog(std::string_view playerName, int ladderCount, std::string_view campaignEvent)
{
    // Player "Abc" at count 3 with the event "win" gives "Abc-3" and "zy_win".
    return LadderRequest(kAction, {{"playname", fmt::format("{}-{}", playerName, ladderCount)},
                                   {"eventname", fmt::format("zy_{}", campaignEvent)}});
}

LadderRequest ladderStartLog(std::string_view playerName, int score, int gold, int ladderCount)
{
    // Score 1200, gold 50 and count 3 on a PC build give "Abc-梯1200-金50-端PC-战次3".
    return LadderRequest(kAction, {{"eventname", "ladder"},
                                   {"playname", fmt::format("{}-梯{}-金{}-端{}-战次{}", playerName, score, gold,
                                                            appTypeName(Constant::appType()), ladderCount)}});
}

LadderRequest sideFaultLog(std::string_view playerName, int opponentId)
{
    return LadderRequest(
        kAction, {{"playname", playerName}, {"eventname", fmt::format("bug:站位数据出错 对手ID{}", opponentId)}});
}

LadderRequest tournamentLog(std::string_view playerName, int score, int gold, int ladderCount)
{
    // The parts carry no labels here, so only their position tells them apart: "Abc-1200-50-PC-3".
    return LadderRequest(kAction, {{"playname", fmt::format("{}-{}-{}-{}-{}", playerName, score, gold,
                                                            appTypeName(Constant::appType()), ladderCount)},
                                   {"eventname", "锦标赛"}});
}

} // namespace zorvak
