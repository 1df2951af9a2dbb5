/*
 * Turns a request's target into an answer: the path is matched, the query parsed, and the value of
 * "a" looked up in a table whose handler then runs with the store, the redeem codes and a random
 * source of its own. Whatever a handler throws as a `Refusal` or a standard exception becomes an
 * answer here.
 */
#include "server/ladder_api.h"

#include "platform/log.h"
#include "server/opponent_actions.h"
#include "server/record_actions.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace zorvak::server {
namespace {

constexpr std::string_view endpoint = "/API/LadderAPI.ashx";

struct Action {
    std::string_view name;
    Answer (*answer)(const Request&);
};

constexpr std::array actions = {
    Action{.name = "GetLadderData", .answer = getLadderData},
    Action{.name = "GetJBSData", .answer = getJbsData},
    Action{.name = "GetTowerData", .answer = getTowerData},
    Action{.name = "GetTowerMaster", .answer = getTowerMaster},
    Action{.name = "GetQandAList", .answer = getQandAList},
    Action{.name = "AddQandA", .answer = addQandA},
    Action{.name = "AddData", .answer = addData},
    Action{.name = "AddTowerData", .answer = addTowerData},
    Action{.name = "UpdateLadderWin", .answer = updateLadderWin},
    Action{.name = "CheckRedeemCode", .answer = checkRedeemCode},
    Action{.name = "Addlog", .answer = addLog},
};

} // namespace

LadderApi::LadderApi(ServerStore& store, std::vector<std::string> redeemCodes, std::uint64_t seed)
    : store_(store), redeemCodes_(std::move(redeemCodes)), random_(seed)
{
}

Answer LadderApi::answer(std::string_view target)
{
    std::size_t mark = target.find('?');
    // Without a '?', `mark` is npos and `substr` takes the whole target, so a bare path still
    // matches.
    if (target.substr(0, mark) != endpoint)
        return refusalAnswer(404, "unknown path");
    auto [query, problem] = RequestQuery::parse(mark == std::string_view::npos ? "" : target.substr(mark + 1));
    if (!query)
        return refusalAnswer(400, problem);
    const std::string* name = query->find("a");
    if (!name)
        return refusalAnswer(400, "missing a");
    // Names match exactly, case included: "Addlog" is found, "AddLog" is not.
    auto action = std::find_if(actions.begin(), actions.end(), [&](const Action& a) { return a.name == *name; });
    if (action == actions.end())
        return refusalAnswer(400, "unknown action");
    try {
        // Forked only once the action is known, so a request turned down above leaves `random_`
        // untouched and does not shift later answers.
        Random random = random_.fork();
        return action->answer(Request{.query = *query, .store = store_, .redeemCodes = redeemCodes_, .random = random});
    } catch (const Refusal& refused) {
        logInfo("server: {} refused with {}: {}", *name, refused.status, refused.reason);
        return refusalAnswer(refused.status, refused.reason);
    } catch (const std::exception& fault) {
        // The fault's own words go to the log; the client gets a fixed text.
        logError("server: {} failed: {}", *name, fault.what());
        return refusalAnswer(503, "the server cannot answer now");
    }
}

} // namespace zorvak::server
