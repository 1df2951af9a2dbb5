// The server event log of `MonoBase`: a named event of the game sent to the game server's log action.

#include "game/core/log/mono_base.h"
#include "game/core/services/http_helper.h"
#include "platform/http_client.h"

#include <chrono>

namespace zorvak {

namespace {

/// The waiting form holds the frame, at start-up and at each ad, so it gives up sooner than other requests.
constexpr std::chrono::milliseconds kWaitingLogLimit{1000};

void logAnswer(const std::string& answer)
{
    MonoBase::P2("请求成功，返回的 JSON 数据: " + answer);
}

void logFailure(const std::string& error)
{
    writeConsoleError(error);
}

} // namespace

void MonoBase::ServerLog(Behaviour& starter, std::string_view eventName)
{
    HttpHelper::SetCoroutineStarter(&starter);
    HttpHelper::SendAsyncRequest(HttpHelper::eventLogUrl(eventName), logAnswer, logFailure);
}

void MonoBase::ServerLog(std::string_view eventName)
{
    const std::string url = HttpHelper::eventLogUrl(eventName);
    if (url.empty()) {
        writeConsoleError("[日志上报失败] no game server address is set");
        return;
    }
    const HttpClient waiting(HttpOptions{.connectTimeout = kWaitingLogLimit, .totalTimeout = kWaitingLogLimit});
    const HttpResponse response = waiting.get(url);
    if (response.ok())
        writeConsoleLine(std::string("[日志上报成功] ").append(eventName));
    else
        writeConsoleError("[日志上报失败] " + response.error);
}

void MonoBase::SendAsyncRequest(const std::string& url)
{
    HttpHelper::SendAsyncRequest(url, logAnswer, logFailure);
}

} // namespace zorvak
