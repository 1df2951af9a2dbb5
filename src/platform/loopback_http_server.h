#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zorvak {

/// A very small HTTP/1.1 server on a free loopback port, for the game's local stand-ins of outside services: it
/// answers one request at a time on a thread of its own, closing each connection after its answer. It reads the
/// request line, the headers and a body of the stated length (at most 64 KB), and nothing else of HTTP.
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        /// The path, without the query.
        std::string path;
        /// The query after "?", still percent-encoded.
        std::string query;
        std::string body;
    };
    struct Answer {
        int status = 200;
        std::string body;
    };
    using Handler = std::function<Answer(const Request&)>;

    /// Starts listening at once; throws std::runtime_error when no loopback port can be had.
    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::uint16_t port() const;
    /// "http://127.0.0.1:PORT".
    std::string address() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Decodes a form or query value: "+" is a blank and "%XX" the byte it names; a broken escape stays as it is.
std::string percentDecode(std::string_view text);

/// The value of `key` in a form or query text ("a=1&b=2"), decoded; empty when absent.
std::string formValue(std::string_view form, std::string_view key);

} // namespace zorvak
