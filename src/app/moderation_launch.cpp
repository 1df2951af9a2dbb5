/*
 * Picks the service that screens names and installs it as a plain pointer. A start drops the
 * earlier choice, takes the configured address or that of a freshly started local server, and
 * builds one HTTP client for either. When no client can be made, a service that fails every check
 * is installed instead.
 */
#include "app/moderation_launch.h"

#include "game/core/game_settings.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "services/moderation/http_text_moderation.h"
#include "services/moderation/local_moderation_desk.h"
#include "services/moderation/local_text_moderation.h"

#include <memory>
#include <stdexcept>

namespace zorvak {
namespace {

/// Credentials the local stand-in accepts; they open nothing anywhere else.
constexpr const char* kLocalClientId = "local-client";
constexpr const char* kLocalClientSecret = "local-secret";

std::unique_ptr<LocalModerationServer>& localServer()
{
    static std::unique_ptr<LocalModerationServer> server;
    return server;
}

std::unique_ptr<HttpTextModeration>& client()
{
    static std::unique_ptr<HttpTextModeration> installed;
    return installed;
}

/// With no service to ask, every check fails: a name is never taken unscreened.
void refuseEveryCheck()
{
    // Static, because the installed pointer must stay valid after this function returns.
    static LocalTextModeration refusing;
    refusing.setMode(LocalModerationMode::Fail);
    installTextModerationService(&refusing);
}

} // namespace

void startTextModeration(const Settings& settings)
{
    // Makes a second start possible: the old client and local server are gone before new ones take
    // their places.
    stopTextModeration();
    ModerationAccount account{.address = settings.text(setting_key::kModerationAddress),
                              .clientId = settings.text(setting_key::kModerationClientId),
                              .clientSecret = settings.text(setting_key::kModerationClientSecret)};
    if (account.address.empty()) {
        try {
            localServer() = std::make_unique<LocalModerationServer>();
        } catch (const std::runtime_error& failure) {
            logError("the local moderation stand-in cannot start: {}", failure.what());
            refuseEveryCheck();
            return;
        }
        account = {.address = localServer()->address(), .clientId = kLocalClientId, .clientSecret = kLocalClientSecret};
    }
    // The local server's address passes through this check as well.
    if (!isSafeModerationAddress(account.address)) {
        // The credentials never travel in the clear.
        logError("moderation.address must be an https address; new names cannot be screened");
        refuseEveryCheck();
        return;
    }
    client() = std::make_unique<HttpTextModeration>(std::move(account));
    installTextModerationService(client().get());
}

void stopTextModeration()
{
    // The pointer is withdrawn before the client it refers to is destroyed, and the client goes
    // before the server it talks to.
    installTextModerationService(nullptr);
    client().reset();
    localServer().reset();
}

} // namespace zorvak
