#include "game/versus/protocol/server_link.h"

#include "game/core/log/mono_base.h"
#include "game/versus/protocol/ladder_request.h"
#include "platform/log.h"

#include <algorithm>
#include <string_view>

namespace zorvak {
namespace {

/// A target for a link without a server: no host, so the client refuses it at once.
constexpr const char* kNowhere = "http://";
constexpr const char* kNoAddress = "no game server address is set";

/// Uploads make targets of some 24 KB; a log line shows their start.
constexpr std::size_t kLoggedTargetLength = 160;

std::string_view shown(const std::string& target)
{
    return std::string_view(target).substr(0, kLoggedTargetLength);
}

/// The target as the log shows it: a redeem code that the player typed may be one of the server's secret codes.
std::string loggedTarget(std::string target)
{
    constexpr std::string_view kCode = "code=";
    constexpr std::string_view kMask = "********";
    for (auto at = target.find(kCode); at != std::string::npos; at = target.find(kCode, at + 1)) {
        if (at > 0 && target[at - 1] != '&' && target[at - 1] != '?')
            continue;
        const std::size_t start = at + kCode.size();
        const std::size_t end = std::min(target.find('&', start), target.size());
        target.replace(start, end - start, kMask);
    }
    return target;
}

} // namespace

HttpServerLink::HttpServerLink(const std::string& address, HttpOptions options)
    : baseUrl_(serverBaseUrl(address)), client_(std::move(options))
{
}

std::optional<std::string> HttpServerLink::fetch(const std::string& target)
{
    // The console lines of every blocking fetch, as the game's other requests write them.
    MonoBase::P2("HttpHelper-Get:" + baseUrl_ + loggedTarget(target));
    if (baseUrl_.empty()) {
        writeStandardOutput(std::string("GET 请求出错: ") + kNoAddress);
        return std::nullopt;
    }
    HttpResponse response = client_.get(baseUrl_ + target);
    if (!response.ok()) {
        writeStandardOutput("GET 请求出错: " + response.error);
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
        writeConsoleError(std::string("发送失败: ") + kNoAddress);
        return;
    }
    logInfo("game server send {}", shown(target));
    client_.send(baseUrl_ + target);
}

} // namespace zorvak
