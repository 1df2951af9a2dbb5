/*
 * Assembles a request's query once, in the constructor, and normalises the server address that
 * goes before it.
 */
#include "game/versus/protocol/ladder_request.h"

#include "platform/http_client.h"

namespace zorvak {

LadderRequest::LadderRequest(std::string_view action, Values values)
    : action_(action), target_(std::string(kLadderApiPath) + "?a=" + percentEncode(action))
{
    for (const auto& [key, value] : values) {
        target_ += '&';
        // Keys go in unencoded, so they must be plain query-safe names.
        target_ += key;
        target_ += '=';
        target_ += percentEncode(value.text);
    }
}

std::string serverBaseUrl(std::string_view address)
{
    // Every trailing slash goes, since a request target begins with its own; a lone "/" becomes
    // empty.
    while (address.ends_with('/'))
        address.remove_suffix(1);
    if (address.empty() || address.find("://") != std::string_view::npos)
        return std::string(address);
    return "http://" + std::string(address);
}

} // namespace zorvak
