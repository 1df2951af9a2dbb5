#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace zorvak {

/// The game's way to the game server. Requests either wait for their answer (a screen that needs it at once), or run
/// beside the game and are polled from the main thread until done (so that a routine can wait for them frame by
/// frame), or are sent and forgotten (uploads). Every request goes out even when the one who made it is gone.
///
/// Requests give up after a few seconds, so a dead server costs a frame a short stall, never a hung game. Loopback
/// addresses are always reached directly, whatever proxy the machine sets. https addresses check the server's
/// certificate.

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Empty when the request worked; otherwise why not. An answer with an error status fails too, and keeps its body.
    std::string error;

    bool ok() const { return error.empty(); }
};

struct HttpOptions {
    std::chrono::milliseconds connectTimeout{2000};
    std::chrono::milliseconds totalTimeout{5000};
    /// A PEM file of certificates to trust instead of the system's, for a server with a certificate of its own.
    std::filesystem::path trustedCertificates;
};

/// A request running beside the game. Copies share it; dropping every copy does not stop it.
class HttpCall {
public:
    struct State;

    explicit HttpCall(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool done() const;
    /// The answer once `done()`; until then a failure saying so.
    const HttpResponse& response() const;

private:
    std::shared_ptr<State> state_;
};

class HttpClient {
public:
    explicit HttpClient(HttpOptions options = {}) : options_(std::move(options)) {}

    HttpResponse get(const std::string& url) const;
    /// Posts `form` (already percent-encoded, "key=value&...") as application/x-www-form-urlencoded.
    HttpResponse post(const std::string& url, std::string_view form) const;

    HttpCall getAsync(const std::string& url) const;

    /// Sends a GET and ignores the answer; a failure is only logged, or, when `onFailure` is given, handed to it on
    /// the request's own thread with why.
    void send(const std::string& url, std::function<void(const std::string&)> onFailure = {}) const;

private:
    HttpOptions options_;
};

/// Percent-encodes a query value as UTF-8: letters, digits and "-_.~" stay, every other byte becomes "%" and two
/// upper-case hexadecimal digits (a blank is "%20").
std::string percentEncode(std::string_view text);

/// Sends everything queued and stops the threads that carried it (they start again with the next request). Runs by
/// itself at exit; tests call it to make sure nothing is left in flight.
void finishHttpRequests();

} // namespace zorvak
