#pragma once

// Every built-in id, key and address of the game as a setting, so that an installation can change them without a new
// build. The defaults are the values the game has always shipped with; the secret ones never reach a log.

#include "platform/settings.h"

#include <string>
#include <vector>

namespace zorvak {

namespace setting_key {
inline constexpr const char* kServerAddress = "server.address";
inline constexpr const char* kTestServerAddress = "server.testAddress";
inline constexpr const char* kUseTestServer = "server.useTest";
inline constexpr const char* kModerationAddress = "moderation.address";
inline constexpr const char* kModerationClientId = "moderation.clientId";
inline constexpr const char* kModerationClientSecret = "moderation.clientSecret";
inline constexpr const char* kAppType = "appType";
inline constexpr const char* kDeveloper = "developer";
inline constexpr const char* kAnalyticsAppId = "analytics.appId";
inline constexpr const char* kAnalyticsChannel = "analytics.channel";
inline constexpr const char* kLoginClientId = "login.clientId";
inline constexpr const char* kLoginClientToken = "login.clientToken";
inline constexpr const char* kLoginPublicKey = "login.publicKey";
inline constexpr const char* kAdAppId = "ads.appId";
inline constexpr const char* kAdAppKey = "ads.appKey";
inline constexpr const char* kAdPlacementId = "ads.placementId";
inline constexpr const char* kAccountPassPhrase = "accounts.passPhrase";
inline constexpr const char* kGoldCode1 = "questions.goldCode1";
inline constexpr const char* kGoldCode2 = "questions.goldCode2";
inline constexpr const char* kRedeemDeveloperCode = "redeem.developerCode";
inline constexpr const char* kRenameGoldCode = "redeem.renameGoldCode";
inline constexpr const char* kScoreCode = "redeem.scoreCode";
} // namespace setting_key

/// The declarations, one per setting, in the order the documented settings file lists them.
const std::vector<SettingInfo>& gameSettingInfos();

/// Declares every game setting on `settings`; the app does this before it reads the settings file.
void declareGameSettings(Settings& settings);

/// A game setting's value: what is set, else its declared default, also when the app has not declared them.
std::string gameSetting(const char* key);
bool gameFlag(const char* key);

/// "http://host:port" of the game server that every request goes to, without a trailing "/": "server.testAddress"
/// while "server.useTest" is on and a test address is set, else "server.address"; empty when none is set.
std::string gameServerAddress();

} // namespace zorvak
