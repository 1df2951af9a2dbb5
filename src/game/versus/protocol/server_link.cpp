#include "game/versus/protocol/server_link.h"

#include "game/versus/protocol/ladder_request.h"
#include "platform/log.h"

namespace zorvak {
namespace {

/// A target for a link without a server: no host, so the client refuses it at once.
constexpr const char* kNowhere = "http://";

/// Uploads make targets of some 24 KB; a log line shows their start.
constexpr std::size_t kLoggedTargetLength = 160;

std::string_view shown(const std::string& target)
{
    return std::string_view(target).substr(0, kLoggedTargetLength);
}

} // namespace

HttpServerLink::HttpServerLink(std::string address, HttpOptions options)
    : baseUrl_(serverBaseUrl(address)), client_(options)
{
}

std::optional<std::string> HttpServerLink::fetch(const std::string& target)
{
    if (baseUrl_.empty()) {
        logWarning("game server: no address to fetch {}", shown(target));
        return std::nullopt;
    }
    logInfo("game server GET {}", shown(target));
    HttpResponse response = client_.get(baseUrl_ + target);
    if (!response.ok()) {
        logWarning("game server: {} failed: {}", shown(target), response.error);
        return std::nullopt;
    }
    return std::move(response.body);
}

HttpCall HttpServerLink::start(const std::string& target)
{
    logInfo("game server GET (beside the game) {}", shown(target));
    return client_.getAsync(baseUrl_.empty() ? std::string(kNowhere) : baseUrl_ + target);
}

void HttpServerLink::send(const std::string& target)
{
    if (baseUrl_.empty()) {
        logWarning("game server: no address to send {}", shown(target));
        return;
    }
    logInfo("game server send {}", shown(target));
    client_.send(baseUrl_ + target);
}

} // namespace zorvak
