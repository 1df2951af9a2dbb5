#pragma once

// The reference that matchmaking is measured against: a libmicrohttpd server with the game server's threading and
// headers that answers every request with one fixed body, so that what is left between the two is the game server's
// own work.

#include <cstdint>
#include <string>

struct MHD_Daemon;
struct MHD_Response;

namespace zorvak::bench {

class TrivialServer {
public:
    explicit TrivialServer(std::string body);
    ~TrivialServer();
    TrivialServer(const TrivialServer&) = delete;
    TrivialServer& operator=(const TrivialServer&) = delete;

    std::uint16_t port() const;

private:
    std::string body_;
    MHD_Response* response_ = nullptr;
    MHD_Daemon* daemon_ = nullptr;
};

} // namespace zorvak::bench
