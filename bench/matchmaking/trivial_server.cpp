/*
 * Answers each request with the same fixed body through libmicrohttpd, on the loopback address
 * only. The constructor builds one response, which the daemon hands to the answer callback as its
 * closure, so requests share it and nothing is built per request. The body, the response and the
 * daemon depend on each other in that order.
 */
#include "matchmaking/trivial_server.h"

#include "server/http_threads.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>

#include <stdexcept>

namespace zorvak::bench {
namespace {

// As the game server's (src/server/game_server.cpp).
constexpr unsigned int idleSeconds = 10;

// Called several times for one request: context is null on the first call, and setting it marks
// the request as seen. The reply is queued only on a call that brings no body data.
MHD_Result answer(void* response, MHD_Connection* connection, const char*, const char*, const char*, const char*,
                  size_t* bodySize, void** context)
{
    // As the game server does: the first call only announces the request, and a body is dropped.
    if (!*context) {
        *context = connection;
        return MHD_YES;
    }
    // Setting the size to 0 tells the library that the data was consumed.
    if (*bodySize != 0) {
        *bodySize = 0;
        return MHD_YES;
    }
    return MHD_queue_response(connection, MHD_HTTP_OK, static_cast<MHD_Response*>(response));
}

} // namespace

TrivialServer::TrivialServer(std::string body) : body_(std::move(body))
{
    // Persistent means that the library does not copy the buffer, so body_ must stay unchanged as
    // long as the response lives.
    response_ = MHD_create_response_from_buffer(body_.size(), body_.data(), MHD_RESPMEM_PERSISTENT);
    MHD_add_response_header(response_, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json; charset=utf-8");
    MHD_add_response_header(response_, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The address carries port 0, so the system picks a free port, which port() reads back.
    daemon_ = MHD_start_daemon(server::daemonThreading(), 0, nullptr, nullptr, &answer, response_, //
                               MHD_OPTION_SOCK_ADDR, &address,                                     //
                               MHD_OPTION_CONNECTION_TIMEOUT, idleSeconds,                         //
                               MHD_OPTION_CONNECTION_LIMIT, server::connectionLimit,               //
                               MHD_OPTION_END);
    if (!daemon_)
        throw std::runtime_error("the trivial server cannot listen");
}

// The daemon stops first, since its callbacks still use the response.
TrivialServer::~TrivialServer()
{
    MHD_stop_daemon(daemon_);
    MHD_destroy_response(response_);
}

std::uint16_t TrivialServer::port() const
{
    const MHD_DaemonInfo* info = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT);
    return info ? info->port : 0;
}

} // namespace zorvak::bench
