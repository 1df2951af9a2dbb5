#pragma once

#include "server/api_request.h"
#include "server/server_store.h"
#include "server/shared_random.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak::server {

/// The one endpoint that the game speaks to, "/API/LadderAPI.ashx?a=<action>&...": it reads a request's target,
/// checks every value, and answers from the store. A request that it cannot read gets a 4xx answer with a short
/// reason and changes nothing.
class LadderApi {
public:
    /// `seed` starts the source of the opponents' choices, so that one seed and one sequence of requests always
    /// give the same answers.
    LadderApi(ServerStore& store, std::vector<std::string> redeemCodes, std::uint64_t seed);

    /// The answer to a GET of `target`, the path with its query as it stood in the request line.
    Answer answer(std::string_view target);

private:
    ServerStore& store_;
    std::vector<std::string> redeemCodes_;
    SharedRandom random_;
};

} // namespace zorvak::server
