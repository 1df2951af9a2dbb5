#pragma once

// The way to the game server that the protocol's calls go through: a request target ("/API/LadderAPI.ashx?a=...") is
// put behind the server's address and sent in one of three ways. A fetch waits for the answer text; a start runs
// the request beside the game, to be polled from a routine; a send goes out and its answer is dropped. A failed, slow
// or refused request gives no text, never an error. `HttpServerLink` goes straight to the HTTP client; a link over
// `HttpHelper` can take its place without a change to the calls.

#include "platform/http_client.h"

#include <optional>
#include <string>

namespace zorvak {

class ServerLink {
public:
    virtual ~ServerLink() = default;

    /// The answer text of a request that succeeded, or nothing.
    virtual std::optional<std::string> fetch(const std::string& target) = 0;
    virtual HttpCall start(const std::string& target) = 0;
    virtual void send(const std::string& target) = 0;
};

class HttpServerLink : public ServerLink {
public:
    /// `address` is "host:port" or a URL of scheme, host and port; an empty one reaches no server, and every request
    /// fails at once.
    explicit HttpServerLink(const std::string& address, HttpOptions options = {});

    std::optional<std::string> fetch(const std::string& target) override;
    HttpCall start(const std::string& target) override;
    void send(const std::string& target) override;

    const std::string& baseUrl() const { return baseUrl_; }

private:
    std::string baseUrl_;
    HttpClient client_;
};

} // namespace zorvak
