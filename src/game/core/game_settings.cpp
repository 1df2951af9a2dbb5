/*
 * Holds the table of the game's settings with their defaults and reads their current values. The
 * same table feeds `declareGameSettings` and the fallback in `gameSetting` and `gameFlag`, so a
 * default is written down once and applies whether or not the declarations have been made.
 * `gameServerAddress` builds on these two readers to settle which server a request goes to. Values
 * are asked for anew at each call; nothing but the table is kept here.
 */
#include "game/core/game_settings.h"

#include "platform/machine.h"

namespace zorvak {

// clang-format off
const std::vector<SettingInfo>& gameSettingInfos()
{
    // Built on the first call and shared afterwards. Defaults are texts whatever the setting
    // means, so a flag is written "true" or "false". The designated initialisers must follow the
    // order in which `SettingInfo` declares its members, and entries without `.secret` keep that
    // member's default.
    static const std::vector<SettingInfo> infos = {
        {.key = setting_key::kServerAddress, .defaultValue = "", .description = "Address of the game server, such as http://127.0.0.1:5080. Empty: the game starts its own server on a loopback port."},
        {.key = setting_key::kTestServerAddress, .defaultValue = "", .description = "Address of the test server: every request goes there while server.useTest is on, and the developer's test call of the tower data always does; empty: no test server."},
        {.key = setting_key::kUseTestServer, .defaultValue = "false", .description = "Send every request to server.testAddress instead of server.address (when a test address is set)."},
        {.key = setting_key::kModerationAddress, .defaultValue = "", .description = "Address of the text moderation service that screens new player names. Empty: the local stand-in."},
        {.key = setting_key::kModerationClientId, .defaultValue = "", .description = "Client id of the text moderation service."},
        {.key = setting_key::kModerationClientSecret, .defaultValue = "", .description = "Client secret of the text moderation service.", .secret = true},
        {.key = setting_key::kAppType, .defaultValue = "Android", .description = "Build kind: Android (the record lives in the preference store) or PC (local profiles and video settings)."},
        {.key = setting_key::kDeveloper, .defaultValue = "false", .description = "Show the test buttons and the ways into the older screens."},
        {.key = setting_key::kAnalyticsAppId, .defaultValue = "5B931D3BC525AD203805E7F2E5398109", .description = "Application id of the analytics service.", .secret = true},
        {.key = setting_key::kAnalyticsChannel, .defaultValue = "local", .description = "Name of the store channel reported to the analytics service."},
        {.key = setting_key::kLoginClientId, .defaultValue = "w3dt7kt5s3sc2isi1o", .description = "Client id of the store account login.", .secret = true},
        {.key = setting_key::kLoginClientToken, .defaultValue = "Tn5QmPx2VkLr8WcJd0FsGh4BzYa7NeUq3XiOoKt1", .description = "Client token of the store account login.", .secret = true},
        {.key = setting_key::kLoginPublicKey, .defaultValue = "", .description = "The client's public key issued by the store, base64 of its DER form.", .secret = true},
        {.key = setting_key::kAdAppId, .defaultValue = "a47f2c91d3e8b5", .description = "Application id of the rewarded video service.", .secret = true},
        {.key = setting_key::kAdAppKey, .defaultValue = "f8fe7a392f37b44f82a6963c792b8725b", .description = "Application key of the rewarded video service.", .secret = true},
        {.key = setting_key::kAdPlacementId, .defaultValue = "b20d7e4f9c13a8", .description = "Placement id of the rewarded videos.", .secret = true},
        {.key = setting_key::kAccountPassPhrase, .defaultValue = "Rv2Hn8Lq3Bz91!640", .description = "Pass phrase of the local profile files; files written under another phrase cannot be read.", .secret = true},
        {.key = setting_key::kGoldCode1, .defaultValue = "拾取352铜环", .description = "A text that, typed as a question on the question board, gives 100 gold instead of being sent.", .secret = true},
        {.key = setting_key::kGoldCode2, .defaultValue = "725银叶", .description = "A second such text.", .secret = true},
        {.key = setting_key::kRedeemDeveloperCode, .defaultValue = "demo31724", .description = "The redeem code of the hub that sets the campaign progress to 40, as often as it is typed. Empty: no such code.", .secret = true},
        {.key = setting_key::kRenameGoldCode, .defaultValue = "725银叶", .description = "A developer's code: typed as a new name it gives 100 gold, every time.", .secret = true},
        {.key = setting_key::kScoreCode, .defaultValue = "晨光积木517", .description = "A developer's redeem code that gives 200 points, every time.", .secret = true},
    };
    return infos;
}
// clang-format on

void declareGameSettings(Settings& settings)
{
    for (const SettingInfo& info : gameSettingInfos())
        settings.declare(info);
}

namespace {

// Scans the table from the top, comparing the text of the keys, and returns a copy of the first
// match. Keys must therefore be unique: a second entry under the same key would never be reached
// here.
std::string declaredDefault(std::string_view key)
{
    for (const SettingInfo& info : gameSettingInfos())
        if (info.key == key)
            return info.defaultValue;
    // An unknown key gives the same empty text as a setting whose default is empty, so a mistyped
    // key raises no error here.
    return {};
}

} // namespace

// The default is looked up on every call, even when a value is set, because it is passed along as
// the fallback.
std::string gameSetting(const char* key)
{
    return settings().text(key, declaredDefault(key));
}

bool gameFlag(const char* key)
{
    // Only the exact text "true" makes a default count as on; "True", "1" or an unknown key would
    // give false.
    return settings().flag(key, declaredDefault(key) == "true");
}

std::string gameServerAddress()
{
    // One rule for every request: the test server while it is asked for and named, else the game server (which the
    // game's own server fills when none is set).
    const std::string testAddress = gameSetting(setting_key::kTestServerAddress);
    // Both conditions are needed: with the flag on but no test address, requests still go to
    // `server.address` instead of to an empty one.
    const bool useTest = gameFlag(setting_key::kUseTestServer) && !testAddress.empty();
    std::string address = useTest ? testAddress : gameSetting(setting_key::kServerAddress);
    // Takes off every trailing slash, not just one, so that a path starting with "/" can be
    // appended without doubling it. The test for empty must come first, since `back` on an empty
    // string is undefined; a text of slashes alone ends up empty.
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    // Callers have to expect an empty text, which is what remains when no address has been set.
    return address;
}

} // namespace zorvak
