#pragma once

// The text moderation client: a client-credentials token request, whose token is kept for the rest of the process,
// then one moderation request per text. Both are form POSTs that block until the service answers (the HTTP client's
// time-outs bound them). A text is refused exactly when the answer calls it "不合规". With no token there is nothing
// to screen with, so the check fails rather than letting the name through unscreened.
//
// Nothing that carries the token or the secret reaches the log: not the token, not its answer, not the address of a
// moderation request.

#include "platform/http_client.h"
#include "services/moderation/text_moderation_service.h"

#include <functional>
#include <string>
#include <string_view>

namespace zorvak {

struct ModerationAccount {
    /// "https://host" (or "http://127.0.0.1:port" for the local stand-in), without a trailing "/".
    std::string address;
    std::string clientId;
    std::string clientSecret;
};

/// Whether the credentials may go to this address: https anywhere, plain http only to this machine.
bool isSafeModerationAddress(std::string_view address);

class HttpTextModeration final : public TextModerationService {
public:
    static constexpr const char* kTokenPath = "/oauth/2.0/token";
    static constexpr const char* kModerationPath = "/rest/2.0/solution/v1/text_censor/v2/user_defined";
    static constexpr std::string_view kRefusalMark = "不合规";

    /// Posts a form to a URL; the HTTP client unless a test hands another.
    using Post = std::function<HttpResponse(const std::string& url, std::string_view form)>;

    explicit HttpTextModeration(ModerationAccount account, Post post = {});

    std::shared_ptr<ModerationRequest> screen(const std::string& text) override;

    /// The cached token; asks for one first when none is cached. Empty when the service gave none.
    const std::string& getToken();
    /// A fixed sentence for checking the service by hand.
    static constexpr std::string_view kDiagnosticText = "今天的晚霞像一碗橘子汽水";
    static constexpr std::string_view kPlaceholderToken = "placeholder-token";
    /// Diagnostics for a developer at the console: the fixed sentence with a placeholder token, and the fixed sentence
    /// (never the argument) with the cached token. Each prints the service's raw answer and returns it; empty when no
    /// answer came.
    std::string TextCensor();
    std::string TextCensor2(std::string_view text);
    /// Forgets the cached token.
    void forgetToken() { token_.clear(); }

    /// The first "access_token" value of a token answer, or empty.
    static std::string tokenOf(std::string_view answer);

private:
    std::string getAccessToken();
    std::string diagnose(std::string_view token);

    ModerationAccount account_;
    Post post_;
    std::string token_;
};

} // namespace zorvak
