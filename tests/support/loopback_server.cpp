#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>

namespace zorvak {
namespace {

// A self-signed certificate for 127.0.0.1, good for a hundred years, and its key: test data only.
constexpr const char* kCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBkDCCATagAwIBAgIUNj222BQspomFOMcqzPfXmxZyKxowCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTAwMDE1OVoYDzIxMjYxMjA1
MDAwMTU5WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQYuMivJJ+Gq0cNwD+uuvMn1B3Mk+fKwUpiC+amlE7Qa+r0P3FQlWQm
AOf1t/MMJOrDokML0+P3clw7eYVL92mDo2QwYjAdBgNVHQ4EFgQUtPNb0qfNgNLh
8/IJG7cTREZ55N4wHwYDVR0jBBgwFoAUtPNb0qfNgNLh8/IJG7cTREZ55N4wDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC
IBfsRbBXB9uz9nnjkvRp7UZ09mZNhMfjPDnaeQduVJILAiEA6WpRnUtob8W2fAAp
ajiXXvN/rZoh7x+MTao0BzUEn2s=
-----END CERTIFICATE-----
)";
constexpr const char* kKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgvfSq7Vii/L7tx5Em
vsdADtHkjyyNhQ20nVz1Fw9jjqihRANCAAQYuMivJJ+Gq0cNwD+uuvMn1B3Mk+fK
wUpiC+amlE7Qa+r0P3FQlWQmAOf1t/MMJOrDokML0+P3clw7eYVL92mD
-----END PRIVATE KEY-----
)";

/// What the server knows of one request while its body arrives.
struct Exchange {
    LoopbackServer::Request request;
    bool headersSeen = false;
};

void* rememberTarget(void*, const char* uri, MHD_Connection*)
{
    auto* exchange = new Exchange;
    exchange->request.target = uri;
    return exchange;
}

void forget(void*, MHD_Connection*, void** context, MHD_RequestTerminationCode)
{
    delete static_cast<Exchange*>(*context);
    *context = nullptr;
}

MHD_Result collect(void* target, MHD_ValueKind, const char* key, const char* value)
{
    (*static_cast<std::map<std::string, std::string>*>(target))[key] = value == nullptr ? "" : value;
    return MHD_YES;
}

MHD_Result handle(void* server, MHD_Connection* connection, const char*, const char* method, const char* version,
                  const char* upload, std::size_t* uploadSize, void** context)
{
    auto& exchange = *static_cast<Exchange*>(*context);
    if (!exchange.headersSeen) {
        exchange.headersSeen = true;
        return MHD_YES;
    }
    if (*uploadSize > 0) {
        exchange.request.body.append(upload, *uploadSize);
        *uploadSize = 0;
        return MHD_YES;
    }
    exchange.request.method = method;
    exchange.request.version = version;
    MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, collect, &exchange.request.query);
    MHD_get_connection_values(connection, MHD_HEADER_KIND, collect, &exchange.request.headers);
    const LoopbackServer::Reply reply = static_cast<LoopbackServer*>(server)->answer(exchange.request);
    MHD_Response* response =
        MHD_create_response_from_buffer(reply.body.size(), const_cast<char*>(reply.body.data()), MHD_RESPMEM_MUST_COPY);
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    MHD_destroy_response(response);
    return queued;
}

} // namespace

LoopbackServer::LoopbackServer(Handler handler, Scheme scheme) : handler_(std::move(handler)), scheme_(scheme)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    unsigned flags = MHD_USE_THREAD_PER_CONNECTION | MHD_USE_INTERNAL_POLLING_THREAD;
    if (scheme == Scheme::Https)
        flags |= MHD_USE_TLS;
    // The certificate options are passed either way; without MHD_USE_TLS they are ignored.
    daemon_ = MHD_start_daemon(flags, 0, nullptr, nullptr, &handle, this, MHD_OPTION_SOCK_ADDR, &address,
                               MHD_OPTION_URI_LOG_CALLBACK, &rememberTarget, nullptr, MHD_OPTION_NOTIFY_COMPLETED,
                               &forget, nullptr, MHD_OPTION_HTTPS_MEM_KEY, kKey, MHD_OPTION_HTTPS_MEM_CERT,
                               kCertificate, MHD_OPTION_END);
    if (daemon_ == nullptr)
        throw std::runtime_error("cannot start the loopback server");
    port_ = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port;
}

const char* LoopbackServer::certificatePem()
{
    return kCertificate;
}

LoopbackServer::~LoopbackServer()
{
    MHD_stop_daemon(daemon_);
}

std::string LoopbackServer::url(std::string_view target) const
{
    const char* scheme = scheme_ == Scheme::Https ? "https" : "http";
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + std::string(target);
}

LoopbackServer::Reply LoopbackServer::answer(Request request)
{
    const Reply reply = handler_ ? handler_(request) : Reply{};
    std::this_thread::sleep_for(reply.delay);
    {
        const std::scoped_lock lock(mutex_);
        requests_.push_back(std::move(request));
    }
    arrived_.notify_all();
    return reply;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const
{
    const std::scoped_lock lock(mutex_);
    return requests_;
}

bool LoopbackServer::waitForRequests(std::size_t count, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, limit, [&] { return requests_.size() >= count; });
}

} // namespace zorvak
