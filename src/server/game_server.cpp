#include "server/game_server.h"

#include "platform/log.h"
#include "platform/random.h"
#include "server/http_threads.h"
#include "server/ladder_api.h"
#include "server/server_store.h"

#include <microhttpd.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace zorvak {
namespace {

// Line-up uploads travel in the request line; 64 KB holds the longest an honest client writes, with room to spare.
constexpr std::size_t longestTarget = std::size_t{64} * 1024;
// Room for the longest request line beside its headers and the answer's. The library clears a connection's memory
// for every request, so more of it costs every answer.
constexpr std::size_t connectionMemory = longestTarget + std::size_t{16} * 1024;
constexpr unsigned int idleSeconds = 10;
constexpr std::string_view textType = "text/plain; charset=utf-8";

/// The target of one request as it stood in the request line, before the library decodes anything of it.
struct PendingRequest {
    std::string target;
    bool started = false;
    // No action has a body, so a request that brings one (by length or in chunks) is refused once it is read.
    bool hasBody = false;
};

void* rememberTarget(void*, const char* uri, MHD_Connection*)
{
    return new PendingRequest{uri ? uri : ""};
}

void forgetRequest(void*, MHD_Connection*, void** context, MHD_RequestTerminationCode)
{
    delete static_cast<PendingRequest*>(*context);
    *context = nullptr;
}

void logLibrary(void*, const char* format, va_list arguments)
{
    char line[512];
    std::vsnprintf(line, sizeof line, format, arguments);
    std::string_view text(line);
    while (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    logWarning("server: {}", text);
}

server::Answer answerTo(server::LadderApi& api, std::string_view method, const PendingRequest* request)
{
    // Uploads are GETs too, so nothing else is served: a HEAD would store what it asks for.
    if (method != "GET")
        return {.status = 405, .contentType = std::string(textType), .body = "only GET is served"};
    if (!request)
        return {.status = 400, .contentType = std::string(textType), .body = "unreadable request"};
    if (request->hasBody)
        return {.status = 400, .contentType = std::string(textType), .body = "a request has no body"};
    if (request->target.size() > longestTarget)
        return {.status = 414, .contentType = std::string(textType), .body = "request line too long"};
    return api.answer(request->target);
}

MHD_Result handleRequest(void* api, MHD_Connection* connection, const char*, const char* method, const char*,
                         const char*, size_t* bodySize, void** context)
{
    auto* request = static_cast<PendingRequest*>(*context);
    // The first call only announces the request; answering then would close a connection that could be kept.
    if (request && !request->started) {
        request->started = true;
        const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
        request->hasBody =
            MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING) != nullptr ||
            (length != nullptr && std::string_view(length) != "0");
        return MHD_YES;
    }
    // A body is read and dropped, so that the refusal can be answered on a connection that stays usable.
    if (*bodySize != 0) {
        if (request)
            request->hasBody = true;
        *bodySize = 0;
        return MHD_YES;
    }
    server::Answer answer = answerTo(*static_cast<server::LadderApi*>(api), method, request);
    MHD_Response* response =
        MHD_create_response_from_buffer(answer.body.size(), answer.body.data(), MHD_RESPMEM_MUST_COPY);
    if (!response)
        return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.contentType.c_str());
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    if (answer.status == 405)
        MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, "GET");
    MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned int>(answer.status), response);
    MHD_destroy_response(response);
    return queued;
}

/// The first address that the host name or number stands for.
struct BindAddress {
    sockaddr_storage address{};
    bool isIPv6 = false;
};

BindAddress resolve(const std::string& host, std::uint16_t port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    std::string service = std::to_string(port);
    if (int error = getaddrinfo(host.empty() ? nullptr : host.c_str(), service.c_str(), &hints, &found); error != 0)
        throw std::runtime_error("cannot listen on " + host + ": " + gai_strerror(error));
    BindAddress bind;
    std::memcpy(&bind.address, found->ai_addr, found->ai_addrlen);
    bind.isIPv6 = found->ai_family == AF_INET6;
    freeaddrinfo(found);
    return bind;
}

} // namespace

/// The seeds of the store's and the requests' sources, both from the one seed of the server.
struct ServerSeeds {
    std::uint64_t store;
    std::uint64_t requests;

    explicit ServerSeeds(std::optional<std::uint64_t> seed)
    {
        Random source(seed.value_or(server::systemSeed()));
        store = source.bits();
        requests = source.bits();
    }
};

struct GameServer::Running {
    server::ServerStore store;
    server::LadderApi api;
    MHD_Daemon* daemon = nullptr;

    Running(const GameServerSettings& settings, const ServerSeeds& seeds)
        : store(settings.database, seeds.store), api(store, settings.redeemCodes, seeds.requests)
    {
    }

    ~Running()
    {
        if (daemon)
            MHD_stop_daemon(daemon);
    }

    void listen(const std::string& host, std::uint16_t port)
    {
        BindAddress bind = resolve(host, port);
        unsigned int flags = server::daemonThreading() | MHD_USE_ERROR_LOG | (bind.isIPv6 ? MHD_USE_IPv6 : 0);
        daemon = MHD_start_daemon(flags, port, nullptr, nullptr, &handleRequest, &api,   //
                                  MHD_OPTION_EXTERNAL_LOGGER, &logLibrary, nullptr,      //
                                  MHD_OPTION_SOCK_ADDR, &bind.address,                   //
                                  MHD_OPTION_URI_LOG_CALLBACK, &rememberTarget, nullptr, //
                                  MHD_OPTION_NOTIFY_COMPLETED, &forgetRequest, nullptr,  //
                                  MHD_OPTION_CONNECTION_MEMORY_LIMIT, connectionMemory,  //
                                  MHD_OPTION_CONNECTION_TIMEOUT, idleSeconds,            //
                                  MHD_OPTION_CONNECTION_LIMIT, server::connectionLimit,  //
                                  MHD_OPTION_END);
        if (!daemon)
            throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    }

    std::uint16_t boundPort() const
    {
        const MHD_DaemonInfo* info = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT);
        return info ? info->port : 0;
    }
};

GameServer::GameServer(const GameServerSettings& settings)
    : running_(std::make_unique<Running>(settings, ServerSeeds(settings.seed))), host_(settings.host)
{
    running_->listen(settings.host, settings.port);
    port_ = running_->boundPort();
    logInfo("server: listening on {}", address());
}

GameServer::~GameServer() = default;

std::string GameServer::address() const
{
    bool isIPv6 = host_.find(':') != std::string::npos;
    return (isIPv6 ? "[" + host_ + "]" : host_) + ":" + std::to_string(port_);
}

std::uint16_t GameServer::port() const
{
    return port_;
}

void GameServer::stop()
{
    running_.reset();
}

} // namespace zorvak
