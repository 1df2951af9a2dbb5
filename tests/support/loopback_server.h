#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct MHD_Daemon;

namespace zorvak {

/// A small HTTP server on 127.0.0.1 and a free port, for tests of whatever talks HTTP. It records every request as it
/// arrived, with its raw request line, and answers as its handler says.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// Path and query exactly as sent, still percent-encoded.
        std::string target;
        std::string version;
        /// Query values, decoded.
        std::map<std::string, std::string> query;
        std::map<std::string, std::string> headers;
        std::string body;

        std::string requestLine() const { return method + " " + target + " " + version; }
    };

    struct Reply {
        int status = 200;
        std::string body = "ok";
        /// How long to wait before answering, to try time-outs.
        std::chrono::milliseconds delay{0};
    };

    using Handler = std::function<Reply(const Request&)>;

    enum class Scheme { Http, Https };

    /// With `Scheme::Https` the server shows `certificatePem()`, made out to 127.0.0.1 and signed by itself.
    explicit LoopbackServer(Handler handler = {}, Scheme scheme = Scheme::Http);

    static const char* certificatePem();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    int port() const { return port_; }
    /// "http://127.0.0.1:<port>" (or https) followed by `target`.
    std::string url(std::string_view target) const;

    std::vector<Request> requests() const;
    /// Waits until at least `count` requests have been answered or `limit` has passed; true if they have.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds{5}) const;

    /// Called by the server's threads.
    Reply answer(Request request);

private:
    Handler handler_;
    Scheme scheme_;
    MHD_Daemon* daemon_ = nullptr;
    int port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::vector<Request> requests_;
};

} // namespace zorvak
