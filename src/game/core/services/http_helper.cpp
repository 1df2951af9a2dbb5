/*
 * Serves requests through one shared client in several ways: Get and Post block, GetAsync hands
 * back a call to poll, and SendAsyncRequest runs a routine on the registered starter. The URL
 * builders return an empty string when no server address is set, and Get, Post, Send and
 * SendAsyncRequest take an empty URL as the sign to fail without touching the client.
 */
#include "game/core/services/http_helper.h"

#include "engine/routine/routine.h"
#include "game/core/game_settings.h"
#include "game/core/log/mono_base.h"

#include <fmt/format.h>

namespace zorvak {

namespace {

/// What a request without a server address answers at once.
HttpResponse noServer()
{
    // Status 0 means that no HTTP answer came; GetAsyncAnswer reads a 0 the same way.
    return HttpResponse{.status = 0, .body = {}, .error = "no game server address is set"};
}

bool hasAddress(const std::string& url)
{
    return !url.empty();
}

const HttpClient& client()
{
    static const HttpClient shared;
    return shared;
}

// The parameters are values because the routine outlives the call that starts it: they are kept in
// its frame, while references would dangle after the first suspension.
Routine requestRoutine(std::string url, HttpHelper::TextCallback onSuccess, HttpHelper::TextCallback onError)
{
    MonoBase::P2("url:" + url);
    const HttpCall call = client().getAsync(url);
    // Awaited as a named local: a temporary awaitable holding shared state is destroyed twice by the compiler.
    WaitCondition answered = waitUntil([call] { return call.done(); });
    co_await answered;
    const HttpResponse& response = call.response();
    if (response.ok()) {
        if (onSuccess)
            onSuccess(response.body);
    } else if (onError) {
        onError("请求失败: " + response.error);
    }
}

} // namespace

std::optional<std::string> HttpHelper::Get(const std::string& url)
{
    MonoBase::P2("HttpHelper-Get:" + url);
    const HttpResponse response = hasAddress(url) ? client().get(url) : noServer();
    if (!response.ok()) {
        writeStandardOutput("GET 请求出错: " + response.error);
        return std::nullopt;
    }
    return response.body;
}

std::optional<std::string> HttpHelper::Post(const std::string& url, std::string_view form)
{
    const HttpResponse response = hasAddress(url) ? client().post(url, form) : noServer();
    if (!response.ok()) {
        writeStandardOutput("POST 请求出错: " + response.error);
        return std::nullopt;
    }
    return response.body;
}

HttpCall HttpHelper::GetAsync(const std::string& url)
{
    MonoBase::P2("HttpHelper-GetAsync:" + url);
    return client().getAsync(url);
}

std::optional<std::string> HttpHelper::GetAsyncAnswer(const HttpCall& call)
{
    if (!call.done()) {
        writeConsoleError("请求发生异常: the answer has not come yet");
        return std::nullopt;
    }
    const HttpResponse& response = call.response();
    if (response.ok())
        return response.body;
    // A non-zero status, say 404, means that the server did answer, so the code is logged too;
    // with 0 there is just the error text.
    if (response.status != 0)
        writeConsoleError(fmt::format("GET 异步请求出错: 状态码: {}，错误: {}", response.status, response.error));
    else
        writeConsoleError("GET 异步请求出错: 请求出错: " + response.error);
    return std::nullopt;
}

void HttpHelper::Send(const std::string& url)
{
    if (!hasAddress(url)) {
        writeConsoleError("发送失败: " + noServer().error);
        return;
    }
    // The console takes lines from any thread.
    client().send(url, [](const std::string& error) { writeConsoleError("发送失败: " + error); });
}

void HttpHelper::SetCoroutineStarter(Behaviour* starter)
{
    // The latest starter replaces the one before. It is held as a Ref, so a starter that has since
    // gone reads as null in SendAsyncRequest.
    coroutineStarter_ = Ref<Behaviour>(starter);
}

Behaviour* HttpHelper::coroutineStarter()
{
    return coroutineStarter_.get();
}

void HttpHelper::SendAsyncRequest(const std::string& url, TextCallback onSuccess, TextCallback onError)
{
    Behaviour* starter = coroutineStarter_.get();
    // Checked ahead of the address, so without a usable starter not even onError runs.
    if (starter == nullptr || !starter->isActiveAndEnabled()) {
        writeConsoleError("未设置协程启动器，请先调用 SetCoroutineStarter 方法。");
        return;
    }
    if (!hasAddress(url)) {
        // Here onError runs before SendAsyncRequest returns, not later from the routine, so
        // whatever it uses must be ready before the call.
        if (onError)
            onError("请求失败: " + noServer().error);
        return;
    }
    starter->startRoutine(requestRoutine(url, std::move(onSuccess), std::move(onError)));
}

std::string HttpHelper::ladderApiUrl(std::string_view query)
{
    const std::string address = gameServerAddress();
    if (address.empty())
        return {};
    return fmt::format("{}{}?{}", address, kLadderApiPath, query);
}

std::string HttpHelper::eventLogUrl(std::string_view eventName)
{
    // Just the event name is encoded: a "&" or a space inside it would otherwise break up the
    // query, whose own "&" and "=" must stay.
    return ladderApiUrl("a=Addlog&playname=Zorvak2&eventname=" + percentEncode(eventName));
}

} // namespace zorvak
