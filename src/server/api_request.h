#pragma once

// One request to the game's endpoint on its way through an action: its values, each read with its check, and the
// answers an action gives. A value that fails its check throws a `Refusal`, which becomes a 4xx answer with a
// short reason and leaves the store as it was.

#include "platform/random.h"
#include "server/lineup.h"
#include "server/request_query.h"
#include "server/server_store.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak::server {

/// What the server sends back for one request: a status, the type of the body and the body.
struct Answer {
    int status = 200;
    std::string contentType;
    std::string body;
};

/// Thrown by the readers of values with the status and reason of the answer.
struct Refusal {
    int status;
    std::string reason;
};

/// One request on its way through an action.
struct Request {
    const RequestQuery& query;
    ServerStore& store;
    const std::vector<std::string>& redeemCodes;
    /// The request's own choices, drawn from the server's source.
    Random& random;

    std::int32_t tieBreak() const;
    const std::string& value(std::string_view key) const;
    int number(std::string_view key, int lowest = std::numeric_limits<int>::min(),
               int highest = std::numeric_limits<int>::max()) const;
    const std::string& text(std::string_view key, std::size_t longest, bool mayBeEmpty = true) const;
    /// A player's name as stored: a name longer than names are shown is cut short, since the game limits few of
    /// the ways a name is made and the line-up is worth more than the end of its name.
    std::string userName() const;
    std::string lineup(LineupKind kind, LineupCheck& check) const;
};

Answer jsonAnswer(std::string document);
Answer textAnswer(std::string body);
/// The answer to a request that was refused or failed.
Answer refusalAnswer(int status, std::string reason);
/// Refuses a request that needs stored line-ups when the store has none to give.
[[noreturn]] void nothingStored();

} // namespace zorvak::server
