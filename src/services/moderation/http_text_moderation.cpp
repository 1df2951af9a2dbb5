/*
 * Screens text by posting forms to a moderation service. `screen` first needs a token, which
 * `getToken` obtains with the account's id and secret and then keeps, and turns the answer into a
 * verdict before it returns. The two diagnostic calls share `diagnose`, which sends a fixed
 * sentence and hands back the raw answer. All traffic goes through `post_`, so a replacement
 * passed to the constructor sees every request.
 */
#include "services/moderation/http_text_moderation.h"

#include "platform/log.h"

#include <regex>

namespace zorvak {

bool isSafeModerationAddress(std::string_view address)
{
    constexpr std::string_view kLoopbacks[] = {"http://127.0.0.1", "http://localhost", "http://[::1]"};
    if (address.starts_with("https://"))
        return true;
    // The prefix alone is not enough: after `localhost`, `:8080` or a path passes, while
    // `localhostx` does not.
    for (std::string_view loopback : kLoopbacks)
        if (address.starts_with(loopback) &&
            (address.size() == loopback.size() || address[loopback.size()] == ':' || address[loopback.size()] == '/'))
            return true;
    return false;
}

HttpTextModeration::HttpTextModeration(ModerationAccount account, Post post)
    : account_(std::move(account)), post_(std::move(post))
{
    // The paths are appended directly to the address, so a trailing slash would otherwise be
    // carried into each URL.
    while (!account_.address.empty() && account_.address.back() == '/')
        account_.address.pop_back();
    if (!post_)
        post_ = [client = HttpClient()](const std::string& url, std::string_view form) {
            return client.post(url, form);
        };
}

std::string HttpTextModeration::tokenOf(std::string_view answer)
{
    // Compiled once, as building a regex is costly. It takes the quoted value after the key, with
    // or without spaces around the colon; an empty value, or one holding a comma, does not match
    // and gives an empty token.
    static const std::regex kToken(R"("access_token"\s*:\s*"([^",]+)\")");
    std::match_results<std::string_view::const_iterator> found;
    if (!std::regex_search(answer.begin(), answer.end(), found, kToken))
        return {};
    return found[1].str();
}

std::string HttpTextModeration::getAccessToken()
{
    // Encoded so that an `&` or `=` inside the id or secret cannot split the form into other
    // fields.
    const std::string form = "grant_type=client_credentials&client_id=" + percentEncode(account_.clientId) +
                             "&client_secret=" + percentEncode(account_.clientSecret);
    const HttpResponse answer = post_(account_.address + kTokenPath, form);
    if (!answer.ok()) {
        logWarning("the moderation service gave no token (status {})", answer.status);
        return {};
    }
    return tokenOf(answer.body);
}

const std::string& HttpTextModeration::getToken()
{
    // A failed fetch leaves the token empty, so the next call asks again; once one is held, no
    // further token request is made.
    if (token_.empty())
        token_ = getAccessToken();
    return token_;
}

std::shared_ptr<ModerationRequest> HttpTextModeration::screen(const std::string& text)
{
    auto request = std::make_shared<ModerationRequest>();
    const std::string& token = getToken();
    // Without a token the text is not sent at all.
    if (token.empty()) {
        request->finish({.verdict = ModerationVerdict::Failed, .reason = "no moderation token"});
        return request;
    }
    const HttpResponse answer = post_(account_.address + kModerationPath + "?access_token=" + percentEncode(token),
                                      "text=" + percentEncode(text));
    // A failed call says nothing about the text, so it ends as `Failed` and not as `Rejected`.
    if (!answer.ok()) {
        logWarning("the moderation request failed (status {})", answer.status);
        request->finish({.verdict = ModerationVerdict::Failed, .reason = "no moderation answer"});
        return request;
    }
    // The mark is searched for in the raw body, which is not parsed.
    const bool refused = answer.body.find(kRefusalMark) != std::string::npos;
    request->finish({.verdict = refused ? ModerationVerdict::Rejected : ModerationVerdict::Allowed, .reason = {}});
    return request;
}

std::string HttpTextModeration::TextCensor()
{
    // Uses the fixed placeholder, so this call neither needs nor fetches a real token.
    return diagnose(kPlaceholderToken);
}

std::string HttpTextModeration::TextCensor2(std::string_view /*text*/)
{
    // Sends the token held so far, which is empty until one has been fetched; the argument is
    // ignored.
    return diagnose(token_);
}

std::string HttpTextModeration::diagnose(std::string_view token)
{
    const HttpResponse answer = post_(account_.address + kModerationPath + "?access_token=" + percentEncode(token),
                                      "text=" + percentEncode(kDiagnosticText));
    // The answer says what the service made of the sentence; it never repeats the token.
    logInfo("moderation diagnostic (status {}): {}", answer.status, answer.body);
    // An empty result can mean a failed call as well as an empty body; the log line above tells
    // them apart by status.
    return answer.ok() ? answer.body : std::string();
}

} // namespace zorvak
