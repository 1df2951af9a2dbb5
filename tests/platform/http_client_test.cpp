/*
 * Drives the HTTP client against a server on the loopback address and compares what the client
 * reports with what the server received. Blocking calls hand back the response, asynchronous ones
 * a call object to poll, and plain sends nothing at all, so their effect is seen at the server or
 * in the log. `finishHttpRequests` is the point after which queued requests have gone out, so
 * tests call it before counting requests or log lines.
 */
#include "platform/files.h"
#include "platform/http_client.h"
#include "platform/log.h"
#include "platform/temporary_folder.h"

#include "support/loopback_server.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace zorvak {
namespace {

using namespace std::chrono_literals;

/// A loopback port on which nothing listens.
int closedPort()
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and the system picks a free one on binding.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // Asks for the port that was picked, which must happen before the socket is closed.
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(listener);
    // Nothing listens on the port, as `listen` was never called and the socket is closed by now; a
    // connection there is refused at once.
    return ntohs(address.sin_port);
}

HttpResponse waitFor(const HttpCall& call)
{
    // Polls for at most 600 × 10 ms, about six seconds, so a call that hangs fails the test
    // instead of blocking it.
    for (int frame = 0; frame < 600 && !call.done(); ++frame)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(call.done());
    return call.response();
}

TEST(PercentEncode, KeepsUnreservedAndEncodesEveryOtherByte)
{
    // Encoding works on bytes, not characters: 中 is three bytes in UTF-8 and becomes three
    // escapes. A space becomes %20, not a plus sign.
    const std::pair<const char*, const char*> cases[] = {
        {"AppFirstStart", "AppFirstStart"},
        {"a-b_c.d~e", "a-b_c.d~e"},
        {"a b", "a%20b"},
        {"中", "%E4%B8%AD"},
        {"&=#%+/?", "%26%3D%23%25%2B%2F%3F"},
        {"", ""},
    };
    for (const auto& [text, encoded] : cases)
        EXPECT_EQ(percentEncode(text), encoded) << text;
}

TEST(HttpClient, GetSendsTheEncodedQueryAndReadsTheAnswer)
{
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, "{\"ok\":1}"}; });
    // Holds a space, an ampersand and text outside ASCII. Left unencoded, the & would end the
    // value early and start another parameter.
    const std::string event = "登录场景 Start&more";
    const HttpResponse response =
        HttpClient().get(server.url("/API/LadderAPI.ashx?a=Addlog&playname=Zorvak2&eventname=" + percentEncode(event)));
    EXPECT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "{\"ok\":1}");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // The request line must carry the text still encoded, while the server's parsed query below
    // gives back the original.
    EXPECT_EQ(requests[0].requestLine(),
              "GET /API/LadderAPI.ashx?a=Addlog&playname=Zorvak2&eventname=" + percentEncode(event) + " HTTP/1.1");
    EXPECT_EQ(requests[0].query.at("eventname"), event);
}

TEST(HttpClient, PostSendsAFormBody)
{
    LoopbackServer server;
    // The encoded value and the long filler show that the body arrives unchanged and whole, and
    // that Content-Length counts its encoded bytes.
    const std::string form = "text=" + percentEncode("玩家 名字") + "&x=" + std::string(30'000, 'a');
    const HttpResponse response = HttpClient().post(server.url("/form"), form);
    EXPECT_TRUE(response.ok()) << response.error;
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, form);
    EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].headers.at("Content-Length"), std::to_string(form.size()));
}

TEST(HttpClient, ErrorStatusIsAFailureThatKeepsTheBody)
{
    // The server did answer, so status and body stay readable although the call counts as failed.
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{500, "boom"}; });
    const HttpResponse response = HttpClient().get(server.url("/"));
    EXPECT_FALSE(response.ok());
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.body, "boom");
}

TEST(HttpClient, UnreachableServerAndSlowServerFail)
{
    const HttpResponse refused = HttpClient().get("http://127.0.0.1:" + std::to_string(closedPort()) + "/");
    EXPECT_FALSE(refused.ok());
    // Zero means that no HTTP answer arrived, which sets a refused connection apart from an error
    // status.
    EXPECT_EQ(refused.status, 0);

    LoopbackServer slow([](const LoopbackServer::Request&) { return LoopbackServer::Reply{.delay = 600ms}; });
    // The whole request may take 150 ms while the server waits 600 ms, so the client has to give
    // up first.
    const HttpResponse late = HttpClient({.totalTimeout = 150ms}).get(slow.url("/"));
    EXPECT_FALSE(late.ok());
    // Leaves out the first letter to match both "Timeout" and "timeout".
    EXPECT_NE(late.error.find("imeout"), std::string::npos) << late.error;
}

TEST(HttpClient, LoopbackBypassesAProxy)
{
    ::setenv("http_proxy", ("http://127.0.0.1:" + std::to_string(closedPort())).c_str(), 1);
    // The proxy set above points to a closed port, so the request can only succeed by going
    // straight to the server.
    LoopbackServer server;
    const HttpResponse response = HttpClient().get(server.url("/direct"));
    ::unsetenv("http_proxy");
    EXPECT_TRUE(response.ok()) << response.error;
}

TEST(HttpClient, AsyncAnswerIsPolledAndDroppedCallsStillGoOut)
{
    LoopbackServer server([](const LoopbackServer::Request& request) {
        // The delay of 100 ms keeps the first check of `done` from finding the answer already
        // there.
        return LoopbackServer::Reply{200, "answer to " + request.target, 100ms};
    });
    const HttpClient client;
    const HttpCall call = client.getAsync(server.url("/polled"));
    EXPECT_FALSE(call.done()) << "the answer takes a while";
    const HttpResponse response = waitFor(call);
    EXPECT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.body, "answer to /polled");

    // The returned call is discarded at once, yet the request must still reach the server.
    client.getAsync(server.url("/dropped"));
    client.send(server.url("/sent"));
    // Counts the polled, the dropped and the sent request; without the wait the list could be read
    // too early.
    ASSERT_TRUE(server.waitForRequests(3));
    std::vector<std::string> targets;
    for (const auto& request : server.requests())
        targets.push_back(request.target);
    // Searches the list rather than an index, since the last two requests may arrive in either
    // order.
    EXPECT_NE(std::find(targets.begin(), targets.end(), "/dropped"), targets.end());
    EXPECT_NE(std::find(targets.begin(), targets.end(), "/sent"), targets.end());
}

TEST(HttpClient, QueuedRequestsGoOutBeforeTheThreadsStop)
{
    // Each answer takes 20 ms, so requests can still be waiting when the loop below ends.
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{.delay = 20ms}; });
    // Each upload goes through a temporary client that is gone by the end of its statement, so
    // queued requests must not depend on the client that made them.
    constexpr int kUploads = 12;
    for (int index = 0; index < kUploads; ++index)
        HttpClient().send(server.url("/upload/" + std::to_string(index)));
    // Returns once the queue is empty, so the count needs no further wait.
    finishHttpRequests();
    EXPECT_EQ(server.requests().size(), static_cast<std::size_t>(kUploads));
}

TEST(HttpClient, HttpsChecksTheServersCertificate)
{
    LoopbackServer server({}, LoopbackServer::Scheme::Https);
    const HttpResponse untrusted = HttpClient().get(server.url("/secure"));
    EXPECT_FALSE(untrusted.ok());
    EXPECT_NE(untrusted.error.find("certificate"), std::string::npos) << untrusted.error;
    // The connection fails while certificates are checked, before any request is sent, so the
    // server has seen nothing.
    EXPECT_TRUE(server.requests().empty());

    const TemporaryFolder folder;
    const auto trusted = folder / "server.pem";
    // The same server is accepted once its certificate is named as trusted, which shows that the
    // first failure was about trust alone.
    ASSERT_TRUE(writeFileAtomically(trusted, LoopbackServer::certificatePem()));
    const HttpResponse checked = HttpClient({.trustedCertificates = trusted}).get(server.url("/secure"));
    EXPECT_TRUE(checked.ok()) << checked.error;
    EXPECT_EQ(checked.body, "ok");
}

TEST(HttpClient, AFailedSendIsLoggedWithoutItsQuery)
{
    std::vector<std::string> errors;
    // The sink is shared by the process and refers to the local `errors`, so it is taken out again
    // before the test ends.
    setLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
    HttpClient().send("http://127.0.0.1:" + std::to_string(closedPort()) + "/upload?access_token=s3cr3t");
    // The failure is logged in the background; waiting here makes sure the line is there before
    // the sink goes.
    finishHttpRequests();
    setLogSink({});
    ASSERT_EQ(errors.size(), 1u);
    // The path stays in the line so the failed call can be recognised, while the query, which may
    // carry private values, is left out.
    EXPECT_NE(errors[0].find("/upload"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find("s3cr3t"), std::string::npos) << errors[0];
}

} // namespace
} // namespace zorvak
