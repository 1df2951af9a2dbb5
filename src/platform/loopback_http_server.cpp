#include "platform/loopback_http_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <stdexcept>
#include <thread>

namespace zorvak {
namespace {

// Covers headers and body together; readRequest gives up once the text has grown to this size.
constexpr std::size_t kMostRequest = std::size_t{64} * 1024;
// An idle thread looks at the stop flag after each such wait, so this is about the longest an idle
// server delays its destructor.
constexpr int kPollMilliseconds = 100;
// Applies to each wait for more bytes, not to the request as a whole.
constexpr int kReadMilliseconds = 2000;

std::string reasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    default:
        return "Error";
    }
}

/// Reads until the headers and the stated body are in, or the client stops sending.
bool readRequest(int connection, std::string& text, std::size_t& bodyStart, std::size_t& bodyLength)
{
    char buffer[4096];
    bodyStart = std::string::npos;
    bodyLength = 0;
    while (text.size() < kMostRequest) {
        // Tested before the next wait: once the request is complete the client may send nothing
        // more, and the poll would time out.
        if (bodyStart != std::string::npos && text.size() >= bodyStart + bodyLength)
            return true;
        pollfd waiting{.fd = connection, .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, kReadMilliseconds) <= 0)
            return false;
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0)
            return false;
        text.append(buffer, static_cast<std::size_t>(got));
        if (bodyStart == std::string::npos) {
            // Searched from the start after each read, because the blank line may be split between
            // two reads.
            const std::size_t end = text.find("\r\n\r\n");
            if (end == std::string::npos)
                continue;
            bodyStart = end + 4;
            std::string headers = text.substr(0, end);
            for (char& c : headers)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // The leading line break ties the name to the start of a header line; 17 is the length
            // of this search text. Without the header, or without a number in it, the body length
            // stays 0.
            const std::size_t length = headers.find("\r\ncontent-length:");
            if (length != std::string::npos) {
                std::size_t from = length + 17;
                while (from < headers.size() && headers[from] == ' ')
                    ++from;
                std::from_chars(headers.data() + from, headers.data() + headers.size(), bodyLength);
            }
        }
    }
    return false;
}

LoopbackHttpServer::Request parseRequest(const std::string& text, std::size_t bodyStart, std::size_t bodyLength)
{
    LoopbackHttpServer::Request request;
    const std::size_t lineEnd = text.find("\r\n");
    const std::string line = text.substr(0, lineEnd);
    const std::size_t firstBlank = line.find(' ');
    const std::size_t secondBlank = line.find(' ', firstBlank + 1);
    request.method = line.substr(0, firstBlank);
    // In GET /a?x=1 HTTP/1.1 the blanks are at 3 and 10, so the target is the 6 characters from 4,
    // which split into path /a and query x=1. The query stays encoded.
    const std::string target = line.substr(firstBlank + 1, secondBlank - firstBlank - 1);
    const std::size_t question = target.find('?');
    request.path = target.substr(0, question);
    if (question != std::string::npos)
        request.query = target.substr(question + 1);
    request.body = text.substr(bodyStart, bodyLength);
    return request;
}

void sendAll(int connection, std::string_view text)
{
    while (!text.empty()) {
        // The call may take just part of the text, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error result instead of a signal that would end the process.
        const ssize_t sent = send(connection, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(sent));
    }
}

} // namespace

// The thread holds a plain pointer to this, so it must stay alive until the thread is joined.
struct LoopbackHttpServer::State {
    Handler handler;
    int listener = -1;
    std::uint16_t port = 0;
    std::atomic<bool> stopping{false};
    std::thread thread;

    void serve(int connection) const
    {
        std::string text;
        std::size_t bodyStart = 0;
        std::size_t bodyLength = 0;
        // Goes out unchanged when the request is incomplete, too large or too slow.
        Answer answer{.status = 400, .body = {}};
        // The handler must not throw: nothing on this thread catches it, and an escaping exception
        // ends the program.
        if (readRequest(connection, text, bodyStart, bodyLength))
            answer = handler(parseRequest(text, bodyStart, bodyLength));
        sendAll(connection, fmt::format("HTTP/1.1 {} {}\r\nContent-Type: application/json; charset=utf-8\r\n"
                                        "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                                        answer.status, reasonOf(answer.status), answer.body.size(), answer.body));
        close(connection);
    }

    void run() const
    {
        while (!stopping) {
            pollfd waiting{.fd = listener, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, kPollMilliseconds) <= 0)
                continue;
            const int connection = accept(listener, nullptr, nullptr);
            if (connection >= 0)
                serve(connection);
        }
    }
};

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : state_(std::make_unique<State>())
{
    state_->handler = std::move(handler);
    state_->listener = socket(AF_INET, SOCK_STREAM, 0);
    if (state_->listener < 0)
        throw std::runtime_error("no socket for a loopback server");
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname then writes the chosen number back into
    // place.
    place.sin_port = 0;
    socklen_t size = sizeof place;
    if (bind(state_->listener, reinterpret_cast<sockaddr*>(&place), sizeof place) != 0 ||
        listen(state_->listener, SOMAXCONN) != 0 ||
        getsockname(state_->listener, reinterpret_cast<sockaddr*>(&place), &size) != 0) {
        // The destructor does not run when the constructor throws, so the socket is closed here.
        close(state_->listener);
        throw std::runtime_error("no loopback port for a local server");
    }
    state_->port = ntohs(place.sin_port);
    // Started last, when the handler and the listener it reads are set.
    state_->thread = std::thread([state = state_.get()] { state->run(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The order matters: closing the listener before the join would leave the thread polling a
    // closed descriptor, or one reused for something else.
    state_->stopping = true;
    state_->thread.join();
    close(state_->listener);
}

std::uint16_t LoopbackHttpServer::port() const
{
    return state_->port;
}

std::string LoopbackHttpServer::address() const
{
    return fmt::format("http://127.0.0.1:{}", state_->port);
}

std::string percentDecode(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
            continue;
        }
        unsigned value = 0;
        // Two hex digits must follow: %41 becomes A, while %4 at the end or %4z is copied as it
        // stands.
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16).ptr == text.data() + i + 3) {
            decoded += static_cast<char>(value);
            i += 2;
            continue;
        }
        decoded += text[i];
    }
    return decoded;
}

std::string formValue(std::string_view form, std::string_view key)
{
    std::size_t start = 0;
    while (start <= form.size()) {
        // The form is split before it is decoded, so an encoded & stays inside its value: a=x%26y
        // gives x&y for a.
        const std::size_t end = std::min(form.find('&', start), form.size());
        const std::string_view pair = form.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        // The first match wins, and only the first equals sign splits the pair. A missing key and
        // an empty value both give an empty text.
        if (percentDecode(pair.substr(0, equals)) == key)
            return equals == std::string_view::npos ? std::string() : percentDecode(pair.substr(equals + 1));
        start = end + 1;
    }
    return {};
}

} // namespace zorvak
