/*
 * Checks the text moderation client: which requests it sends, how it reads the answers, and when a
 * check counts as allowed, rejected or failed. Most tests replace the transport with
 * ScriptedService, which records each request and picks its answer by URL. One test instead runs
 * the client against a LocalModerationServer over loopback HTTP. The client fetches a token before
 * its first check and keeps it, so the number and order of recorded requests are part of what is
 * tested.
 */
#include "platform/http_client.h"
#include "services/moderation/http_text_moderation.h"
#include "services/moderation/local_moderation_desk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvak {
namespace {

// The token follows an unquoted number and has spaces around its colon, so the token reader has to
// cope with both.
constexpr const char* kTokenAnswer = R"({"expires_in":2592000, "access_token" : "tok.1","scope":"x"})";

/// A service that answers from a script and remembers every request.
struct ScriptedService {
    struct Sent {
        std::string url;
        std::string form;
    };

    // The returned function holds a pointer to this object, so the service must outlive the
    // client; the tests declare it first for that reason.
    HttpTextModeration::Post post()
    {
        return [this](const std::string& url, std::string_view form) {
            // The form is only a view into the caller's text, so it is copied to stay valid for
            // later checks.
            sent.push_back({url, std::string(form)});
            const bool token = url.find(HttpTextModeration::kTokenPath) != std::string::npos;
            return HttpResponse{.status = 200, .body = token ? tokenAnswer : moderationAnswer, .error = {}};
        };
    }

    std::string tokenAnswer = kTokenAnswer;
    // This allowed mark is contained in the refusal mark, so a search for the shorter text could
    // not tell the two apart.
    std::string moderationAnswer = R"({"conclusion":"合规"})";
    std::vector<Sent> sent;
};

ModerationVerdict verdictOf(HttpTextModeration& client, const std::string& text)
{
    return client.screen(text)->answer().verdict;
}

TEST(HttpTextModerationTest, TheTokenIsAskedOnceAndTheTextGoesAsOneFormValue)
{
    ScriptedService service;
    // The address ends in a slash, yet the expected URLs have just one before the path, so the
    // client has to join them without doubling it.
    HttpTextModeration client({.address = "https://moderation.example/", .clientId = "id1", .clientSecret = "s&1"},
                              service.post());
    EXPECT_EQ(verdictOf(client, "a&b=c 名"), ModerationVerdict::Allowed);
    EXPECT_EQ(verdictOf(client, "第二个"), ModerationVerdict::Allowed);
    // One token request and two text requests; a token fetched per check would make four.
    ASSERT_EQ(service.sent.size(), 3U);
    EXPECT_EQ(service.sent[0].url, "https://moderation.example/oauth/2.0/token");
    EXPECT_EQ(service.sent[0].form, "grant_type=client_credentials&client_id=id1&client_secret=s%261");
    EXPECT_EQ(service.sent[1].url, "https://moderation.example/rest/2.0/solution/v1/text_censor/v2/user_defined"
                                   "?access_token=tok.1");
    // A space becomes %20 rather than a plus sign, and the encoded ampersand and equals sign keep
    // the text one form value.
    EXPECT_EQ(service.sent[1].form, "text=a%26b%3Dc%20%E5%90%8D");
}

TEST(HttpTextModerationTest, OnlyTheRefusalMarkRefuses)
{
    struct Case {
        const char* answer;
        ModerationVerdict verdict;
    };
    // The mark refuses wherever it stands in the body, even in a nested message. An error answer
    // or an empty body without the mark is allowed, as long as the request itself succeeded.
    const Case cases[] = {
        {R"({"conclusion":"不合规","conclusionType":2})", ModerationVerdict::Rejected},
        {R"({"data":[{"msg":"存在不合规内容"}]})", ModerationVerdict::Rejected},
        {R"({"error_code":110,"error_msg":"Access token invalid or no longer valid"})", ModerationVerdict::Allowed},
        {"", ModerationVerdict::Allowed},
    };
    for (const Case& c : cases) {
        // A new service and client for each case, so no token carries over from the one before.
        ScriptedService service;
        service.moderationAnswer = c.answer;
        HttpTextModeration client({.address = "https://m.example"}, service.post());
        EXPECT_EQ(verdictOf(client, "名字"), c.verdict) << c.answer;
    }
}

TEST(HttpTextModerationTest, WithoutATokenTheCheckFailsAndAsksAgainNextTime)
{
    ScriptedService service;
    service.tokenAnswer = R"({"error":"invalid_client"})";
    HttpTextModeration client({.address = "https://m.example"}, service.post());
    EXPECT_EQ(verdictOf(client, "名字"), ModerationVerdict::Failed);
    EXPECT_EQ(verdictOf(client, "名字"), ModerationVerdict::Failed);
    // Both requests are for a token: the failure is not remembered, and the text is never sent
    // without one.
    EXPECT_EQ(service.sent.size(), 2U);
}

TEST(HttpTextModerationTest, AFailedRequestFailsTheCheck)
{
    HttpTextModeration client({.address = "https://m.example"}, [](const std::string& url, std::string_view) {
        if (url.find(HttpTextModeration::kTokenPath) != std::string::npos)
            return HttpResponse{.status = 200, .body = kTokenAnswer, .error = {}};
        // The body carries the refusal mark on purpose: a client that read it before looking at
        // the error would answer Rejected instead of Failed.
        return HttpResponse{.status = 500, .body = "不合规", .error = "server error"};
    });
    EXPECT_EQ(verdictOf(client, "名字"), ModerationVerdict::Failed);
}

TEST(HttpTextModerationTest, TheTokenIsTheFirstQuotedValueWithoutCommas)
{
    // With two tokens present the first one wins; an empty, unquoted or absent value gives an
    // empty string.
    EXPECT_EQ(HttpTextModeration::tokenOf(R"({"access_token":"a.b-c","access_token":"second"})"), "a.b-c");
    EXPECT_EQ(HttpTextModeration::tokenOf(R"({"access_token":""})"), "");
    EXPECT_EQ(HttpTextModeration::tokenOf(R"({"access_token":12})"), "");
    EXPECT_EQ(HttpTextModeration::tokenOf("no token here"), "");
}

TEST(HttpTextModerationTest, CredentialsGoOverHttpsOrStayOnThisMachine)
{
    for (const char* safe : {"https://moderation.example", "http://127.0.0.1:4310", "http://localhost/"})
        EXPECT_TRUE(isSafeModerationAddress(safe)) << safe;
    // The second address merely begins with the loopback address and names another host, so
    // comparing prefixes is not enough.
    for (const char* unsafe : {"http://moderation.example", "http://127.0.0.1.example.com", "ftp://x", ""})
        EXPECT_FALSE(isSafeModerationAddress(unsafe)) << unsafe;
}

TEST(LocalModerationDeskTest, TheStandInAnswersTheRealRequestsOnLoopback)
{
    LocalModerationServer standIn;
    // No transport is passed here, so the client uses its default one and really sends the
    // requests.
    HttpTextModeration client({.address = standIn.address(), .clientId = "local", .clientSecret = "local"});
    EXPECT_EQ(verdictOf(client, "风之旅人"), ModerationVerdict::Allowed);
    EXPECT_EQ(verdictOf(client, "我是大笨蛋呀"), ModerationVerdict::Rejected);
    // The ampersand must arrive as part of the text and not start a second form value.
    EXPECT_EQ(verdictOf(client, "a&text=笨蛋"), ModerationVerdict::Rejected);
    // Three checks by one client share a single token. The counts are read before the second
    // client below makes its own requests.
    EXPECT_EQ(standIn.desk().tokenRequests(), 1);
    EXPECT_EQ(standIn.desk().moderationRequests(), 3);

    // A client the stand-in does not know gets no token, so its checks fail rather than pass unscreened.
    HttpTextModeration stranger({.address = standIn.address(), .clientId = "", .clientSecret = ""});
    EXPECT_EQ(verdictOf(stranger, "风之旅人"), ModerationVerdict::Failed);
    finishHttpRequests();
}

TEST(HttpTextModerationTest, TheDiagnosticsSendTheFixedSentenceAndNeverAskForAToken)
{
    ScriptedService service;
    service.moderationAnswer = R"({"error_msg":"raw"})";
    HttpTextModeration client({.address = "https://moderation.example", .clientId = "id1", .clientSecret = "s1"},
                              service.post());
    const std::string sentence = "text=" + percentEncode(HttpTextModeration::kDiagnosticText);
    // The diagnostics return the raw answer body instead of a verdict.
    EXPECT_EQ(client.TextCensor(), service.moderationAnswer);
    // The argument is not sent; the form check below expects the fixed sentence from both calls.
    EXPECT_EQ(client.TextCensor2("这句不发"), service.moderationAnswer);
    ASSERT_EQ(service.sent.size(), 2U) << "no token request";
    EXPECT_NE(service.sent[0].url.find("access_token=placeholder-token"), std::string::npos);
    // No token has been fetched yet, so this call sends an empty one, while TextCensor above sends
    // a fixed placeholder.
    EXPECT_TRUE(service.sent[1].url.ends_with("access_token="));
    for (const auto& sent : service.sent)
        EXPECT_EQ(sent.form, sentence);
    // Run only for its side effect of fetching and caching a token. It has to come after the loop
    // above, because its own requests carry other forms.
    verdictOf(client, "名");
    client.TextCensor2("");
    EXPECT_TRUE(service.sent.back().url.ends_with("access_token=tok.1")) << "the cached token once there is one";
}

} // namespace
} // namespace zorvak
