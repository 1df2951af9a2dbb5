// Requests as the game server reads them from its request line: any target gets an answer, and a store that took
// the request still answers the next one.

#include "fuzz_setup.h"
#include "server/ladder_api.h"
#include "server/server_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zorvak::fuzzing::setUpOnce();
    static zorvak::server::ServerStore store(zorvak::fuzzing::fuzzFolder() / "server.db");
    static zorvak::server::LadderApi api(store, {"CODE1"});
    const std::string target = "/API/LadderAPI.ashx?" + std::string(zorvak::fuzzing::textOf(data, size));
    const zorvak::server::Answer answer = api.answer(target);
    if (answer.status < 200 || answer.status > 599)
        std::abort();
    (void)api.answer("/API/LadderAPI.ashx?a=GetQandAList&startIndex=0&endIndex=5");
    return 0;
}
