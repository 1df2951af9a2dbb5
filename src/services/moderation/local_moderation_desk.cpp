/*
 * Routes a request by method and path to a token step or a screening step, which share one mutex,
 * a set of issued tokens and two counters. A text is screened only when the request's query
 * carries a token that an earlier token request put into the set, so that request has to come
 * first. The server object at the end passes what it receives to the desk.
 */
#include "services/moderation/local_moderation_desk.h"

#include "services/moderation/http_text_moderation.h"

#include <fmt/format.h>

namespace zorvak {
namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr const char* kTokenPrefix = "local.";
constexpr int kTokenSeconds = 2'592'000;
// The two conclusion texts are fmt::format patterns, so their literal braces are doubled; the
// fixed error answers below are sent as they stand and keep single ones.
constexpr const char* kPassAnswer = R"({{"log_id":{},"conclusion":"合规","conclusionType":1}})";
constexpr const char* kRefuseAnswer =
    R"({{"log_id":{},"conclusion":"不合规","conclusionType":2,"data":[{{"msg":"存在不文明用语","words":"{}"}}]}})";
constexpr const char* kBadTokenAnswer = R"({"error_code":110,"error_msg":"Access token invalid or no longer valid"})";
constexpr const char* kNoTextAnswer = R"({"error_code":216100,"error_msg":"invalid param: text"})";
constexpr const char* kBadClientAnswer =
    R"({"error":"invalid_client","error_description":"unknown client id or secret"})";

} // namespace

const std::vector<std::string_view>& LocalModerationDesk::refusedWords()
{
    static const std::vector<std::string_view> words = {"笨蛋", "傻瓜", "混蛋", "作弊", "外挂", "骗子"};
    return words;
}

// Takes no lock itself: token() and moderate() each lock the same non-recursive mutex, so holding
// it here would deadlock. A request that matches neither path gets 404 and is not counted.
LoopbackHttpServer::Answer LocalModerationDesk::answer(const LoopbackHttpServer::Request& request)
{
    if (request.method == "POST" && request.path == HttpTextModeration::kTokenPath)
        return token(request);
    if (request.method == "POST" && request.path == HttpTextModeration::kModerationPath)
        return moderate(request);
    return {.status = kNotFound, .body = {}};
}

LoopbackHttpServer::Answer LocalModerationDesk::token(const LoopbackHttpServer::Request& request)
{
    const std::scoped_lock guard(lock_);
    ++tokenRequests_;
    if (formValue(request.body, "grant_type") != "client_credentials" || formValue(request.body, "client_id").empty())
        return {.status = kBadRequest, .body = kBadClientAnswer};
    // Nothing is taken out of the set, so its size plus one is a fresh number: "local.1", then
    // "local.2". The lock keeps two requests from getting the same one.
    const std::string issued = fmt::format("{}{}", kTokenPrefix, tokens_.size() + 1);
    tokens_.insert(issued);
    return {.status = kOk,
            .body = fmt::format(R"({{"refresh_token":"","expires_in":{},"access_token":"{}","scope":"local"}})",
                                kTokenSeconds, issued)};
}

LoopbackHttpServer::Answer LocalModerationDesk::moderate(const LoopbackHttpServer::Request& request)
{
    const std::scoped_lock guard(lock_);
    // Counted before the checks, so error answers count too. The count also serves as log_id: a
    // text screened after two bad tokens gets 3.
    ++moderationRequests_;
    // Like the real service, a bad token or a missing text is an error answer with status 200.
    if (!tokens_.contains(formValue(request.query, "access_token")))
        return {.status = kOk, .body = kBadTokenAnswer};
    const std::string text = formValue(request.body, "text");
    if (text.empty())
        return {.status = kOk, .body = kNoTextAnswer};
    // The first word in list order is reported, not the first in the text: "骗子笨蛋" is refused for
    // "笨蛋".
    for (std::string_view word : refusedWords())
        if (text.find(word) != std::string::npos)
            return {.status = kOk, .body = fmt::format(kRefuseAnswer, moderationRequests_, word)};
    return {.status = kOk, .body = fmt::format(kPassAnswer, moderationRequests_)};
}

int LocalModerationDesk::tokenRequests() const
{
    const std::scoped_lock guard(lock_);
    return tokenRequests_;
}

int LocalModerationDesk::moderationRequests() const
{
    const std::scoped_lock guard(lock_);
    return moderationRequests_;
}

// desk_ is declared before server_, so it is already set when the lambda copies it. That copy
// keeps the desk alive as long as the handler.
LocalModerationServer::LocalModerationServer()
    : desk_(std::make_shared<LocalModerationDesk>()),
      server_([desk = desk_](const LoopbackHttpServer::Request& request) { return desk->answer(request); })
{
}

} // namespace zorvak
