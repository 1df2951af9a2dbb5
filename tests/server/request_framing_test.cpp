#include "server/server_fixture.h"

#include <gmock/gmock.h>

namespace zorvak::testing {
namespace {

using RequestFramingTest = ServerTest;

struct FramedRequest {
    std::string what;
    std::string bytes;
};

/// Requests with a body, which no action has: each gets a 4xx answer with a reason, stores nothing, and the
/// connection can still carry an honest request after it.
TEST_F(RequestFramingTest, RequestsWithABodyGetA4xxAnswer)
{
    const std::string target = ladderTarget("Addlog", {{"playname", "x"}, {"eventname", "framed"}});
    const std::vector<FramedRequest> requests = {
        {"a GET with a body", "GET " + target + " HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello"},
        {"a chunked GET",
         "GET " + target + " HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"},
    };
    const int before = counts().logs;
    for (const FramedRequest& request : requests) {
        WireConnection connection(port());
        connection.sendRaw(request.bytes);
        const WireReply reply = connection.reply();
        EXPECT_GE(reply.status, 400) << request.what;
        EXPECT_LT(reply.status, 500) << request.what;
        EXPECT_FALSE(reply.body.empty()) << request.what;
    }
    EXPECT_EQ(counts().logs, before);
    WireConnection kept(port());
    kept.sendRaw("GET " + target + " HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\nhi");
    EXPECT_EQ(kept.reply().status, 400);
    EXPECT_EQ(kept.request(target).status, 200) << "the connection carries on after a refused body";
}

} // namespace
} // namespace zorvak::testing
