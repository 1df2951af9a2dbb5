#pragma once

// The game's client of its game server. A screen that needs an answer at once waits for it (`Get`, `Post`), uploads
// are sent and forgotten (`Send`), and event logs run as routines on a behaviour of the current scene
// (`SendAsyncRequest`), so that they end with it. Every request gives up after the platform's short time-outs, so a
// server that is down or slow stalls a frame for seconds at most; with no server address the requests fail at once
// and the game plays on.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "platform/http_client.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zorvak {

class HttpHelper {
public:
    using TextCallback = std::function<void(const std::string&)>;

    /// The game server's action path.
    static constexpr std::string_view kLadderApiPath = "/API/LadderAPI.ashx";

    /// The answer text, or nothing when there was none (no server, a time-out, an error status).
    static std::optional<std::string> Get(const std::string& url);
    static std::optional<std::string> Post(const std::string& url, std::string_view form);
    /// A GET beside the game; a routine waits for `done()` and then reads `GetAsyncAnswer`.
    static HttpCall GetAsync(const std::string& url);
    /// The answer of a finished `GetAsync`, or nothing after logging why.
    static std::optional<std::string> GetAsyncAnswer(const HttpCall& call);
    /// Sends a GET and forgets it.
    static void Send(const std::string& url);

    static void SetCoroutineStarter(Behaviour* starter);
    static Behaviour* coroutineStarter();
    /// Runs the GET as a routine on the routine starter and calls one of the callbacks when it is done; nothing is
    /// sent, and no callback runs, without a live starter, and neither runs once the starter is gone.
    static void SendAsyncRequest(const std::string& url, TextCallback onSuccess, TextCallback onError);

    /// The game server's address with the action path and `query` ("a=...&..."); empty without a server address.
    static std::string ladderApiUrl(std::string_view query);
    /// The event-log request of an event: "a=Addlog&playname=Zorvak2&eventname=" and the event, percent-encoded.
    static std::string eventLogUrl(std::string_view eventName);

private:
    static inline Ref<Behaviour> coroutineStarter_;
};

} // namespace zorvak
