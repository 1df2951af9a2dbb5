/*
 * Speaks plain HTTP/1.1 to a loopback server over a raw socket, so tests control the exact bytes
 * sent. ladderTarget builds an encoded request target, and WireConnection sends it and reads the
 * reply into a buffer that lives as long as the connection. wireGet wraps this for a single
 * request on a connection of its own. Failures to connect, send or receive are thrown as
 * std::runtime_error.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvak::testing {

/// The game's side of the server protocol, written from the wire format: every value percent-encoded as UTF-8
/// (unreserved characters stay, every other byte becomes "%" and two upper-case digits), keys in the order the game
/// sends them, one GET on the loopback.

inline std::string percentEncoded(std::string_view value)
{
    constexpr char digits[] = "0123456789ABCDEF";
    std::string encoded;
    for (char character : value) {
        // char may be signed; without the cast, bytes from 0x80 up would be negative and index
        // outside the digit table.
        auto byte = static_cast<unsigned char>(character);
        bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                          (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (unreserved) {
            encoded += character;
        } else {
            encoded += '%';
            // The high four bits come first: byte 0xE5 becomes "%E5".
            encoded += digits[byte >> 4];
            encoded += digits[byte & 15];
        }
    }
    return encoded;
}

using QueryValues = std::vector<std::pair<std::string, std::string>>;

/// "/API/LadderAPI.ashx?a=<action>&key=value..." as the game builds it.
inline std::string ladderTarget(std::string_view action, const QueryValues& values = {})
{
    // Only values are encoded; the action and the keys go in as given and must already be fit for
    // a URL.
    std::string target = "/API/LadderAPI.ashx?a=" + std::string(action);
    for (auto& [key, value] : values)
        target += "&" + key + "=" + percentEncoded(value);
    return target;
}

struct WireReply {
    int status = 0;
    std::string body;
};

/// One kept-alive connection to a server on the loopback.
class WireConnection {
public:
    explicit WireConnection(std::uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (socket_ < 0 || ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect to the server");
        // Sends small requests at once instead of letting the kernel hold them back to merge them.
        int on = 1;
        ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    ~WireConnection()
    {
        if (socket_ >= 0)
            ::close(socket_);
    }
    // The destructor closes the descriptor, so a copy would close it twice.
    WireConnection(const WireConnection&) = delete;
    WireConnection& operator=(const WireConnection&) = delete;

    /// Sends bytes as they are, for requests that no honest client would send.
    void sendRaw(std::string_view bytes)
    {
        while (!bytes.empty()) {
            // send may accept only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed
            // peer into an error result instead of a SIGPIPE that would end the test process.
            ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                throw std::runtime_error("the server closed the connection");
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

    WireReply request(std::string_view target, std::string_view method = "GET")
    {
        sendRaw(std::string(method) + " " + std::string(target) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        return reply();
    }

    // Reads up to the blank line after the headers, then as many body bytes as Content-Length
    // names. It blocks until the reply is complete and throws if the server closes earlier.
    WireReply reply()
    {
        std::size_t headerEnd;
        while ((headerEnd = buffer_.find("\r\n\r\n")) == std::string::npos)
            receive();
        WireReply read;
        // The status is the three characters after the first space: "HTTP/1.1 200 OK" gives 200.
        read.status = std::stoi(buffer_.substr(buffer_.find(' ') + 1, 3));
        std::size_t length = contentLength(buffer_.substr(0, headerEnd));
        std::size_t bodyStart = headerEnd + 4;
        while (buffer_.size() < bodyStart + length)
            receive();
        read.body = buffer_.substr(bodyStart, length);
        // Only this reply is removed; bytes already received beyond it stay for the next call.
        buffer_.erase(0, bodyStart + length);
        return read;
    }

private:
    // Header names are case-insensitive, so the search runs on a lower-case copy. Without the
    // header the length is 0 and the body is taken as empty; chunked bodies are not decoded. The
    // 15 is the length of "content-length:", and std::stoul skips the space after it.
    static std::size_t contentLength(std::string headers)
    {
        for (char& character : headers)
            character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
        std::size_t at = headers.find("content-length:");
        return at == std::string::npos ? 0 : std::stoul(headers.substr(at + 15));
    }

    void receive()
    {
        char chunk[16384];
        ssize_t received = ::recv(socket_, chunk, sizeof chunk, 0);
        // Zero means the peer closed the connection and a negative value an error; both end the
        // wait.
        if (received <= 0)
            throw std::runtime_error("the server closed the connection");
        buffer_.append(chunk, static_cast<std::size_t>(received));
    }

    int socket_;
    // Bytes received but not yet returned by reply().
    std::string buffer_;
};

inline WireReply wireGet(std::uint16_t port, std::string_view target)
{
    WireConnection connection(port);
    return connection.request(target);
}

} // namespace zorvak::testing
