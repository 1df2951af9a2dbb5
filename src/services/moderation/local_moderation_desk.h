#pragma once

// The local stand-in of the text moderation service: it answers the service's two requests, the client-credentials
// token and the screening of a text, in the service's own shape, on a loopback port of this machine. It refuses a
// text that holds one of a short list of words, and tells an unknown token apart, so that the game's client meets
// the same answers it would meet outside. It never connects anywhere.

#include "platform/loopback_http_server.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class LocalModerationDesk {
public:
    /// The words a name may not hold.
    static const std::vector<std::string_view>& refusedWords();

    /// The answer to one request.
    LoopbackHttpServer::Answer answer(const LoopbackHttpServer::Request& request);

    int tokenRequests() const;
    int moderationRequests() const;

private:
    LoopbackHttpServer::Answer token(const LoopbackHttpServer::Request& request);
    LoopbackHttpServer::Answer moderate(const LoopbackHttpServer::Request& request);

    mutable std::mutex lock_;
    std::set<std::string> tokens_;
    int tokenRequests_ = 0;
    int moderationRequests_ = 0;
};

/// The desk listening on a loopback port.
class LocalModerationServer {
public:
    LocalModerationServer();

    std::string address() const { return server_.address(); }
    const LocalModerationDesk& desk() const { return *desk_; }

private:
    std::shared_ptr<LocalModerationDesk> desk_;
    LoopbackHttpServer server_;
};

} // namespace zorvak
