/*
 * Starts and stops the game's built-in server through the settings and talks to it with the game's
 * own clients. The server address setting is the link between them: it is filled when a local
 * server starts, read by clients built without a link, and emptied when the server stops. Each
 * test has its own settings and data folder, so a database file there shows that a server really
 * ran.
 */
#include "app/server_launch.h"
#include "game/core/game_settings.h"
#include "game/core/services/http_helper.h"
#include "platform/machine.h"
#include "platform/settings.h"
#include "protocol_fixture.h"

#include <gmock/gmock.h>

namespace zorvak::testing {
namespace {

/// Settings as the game declares them, installed with a data folder of their own.
class LocalServerTest : public ::testing::Test {
protected:
    // The settings are declared before they are installed, and installing passes a pointer to the
    // member, so the fixture has to outlive their use.
    void SetUp() override
    {
        declareGameSettings(settings_);
        declareServerSettings(settings_);
        installSettings(&settings_);
        installDataFolderPath(folder_.database().parent_path());
    }

    // The server stops and open requests finish while the settings are still installed. Only then
    // is the global pointer cleared, before the member it points to is destroyed.
    void TearDown() override
    {
        stopLocalServer(settings_);
        finishHttpRequests();
        installSettings(nullptr);
        installDataFolderPath({});
    }

    Settings settings_;
    ServerFolder folder_;
};

TEST_F(LocalServerTest, WithoutAnAddressTheGameServesItselfFromTheDataFolder)
{
    ASSERT_TRUE(startLocalServer(settings_));
    // Kept as a copy, because stopping the server empties the setting and the last check still
    // needs the old address.
    const std::string address = settings().text(setting_key::kServerAddress);
    ASSERT_THAT(address, ::testing::StartsWith("127.0.0.1:"));

    GameServerClient fromSettings;
    EXPECT_TRUE(fromSettings.getLadderData(1000));
    EXPECT_TRUE(HttpHelper::Get(HttpHelper::ladderApiUrl("a=GetLadderData&score=1000"))) << "the game's other requests";
    EXPECT_TRUE(std::filesystem::exists(folder_.database()));

    stopLocalServer(settings_);
    EXPECT_EQ(settings().text(setting_key::kServerAddress), "");
    EXPECT_FALSE(GameServerClient(std::make_shared<HttpServerLink>(address)).getLadderData(1000)) << "stopped";
}

TEST_F(LocalServerTest, AGivenAddressIsKeptAndNoServerStarts)
{
    ASSERT_FALSE(settings_.applyOverride("server.address=192.0.2.1:8080"));

    EXPECT_TRUE(startLocalServer(settings_));

    EXPECT_EQ(settings().text(setting_key::kServerAddress), "192.0.2.1:8080");
    EXPECT_FALSE(std::filesystem::exists(folder_.database()));
}

TEST_F(LocalServerTest, ConfiguredRedeemCodesAreAccepted)
{
    // The codes are set before the start and split at the comma, so K2 is accepted while the whole
    // text is not a code.
    ASSERT_FALSE(settings_.applyOverride("server.redeemCodes=K1,K2"));
    ASSERT_TRUE(startLocalServer(settings_));
    GameServerClient client;

    EXPECT_EQ(client.checkRedeemCode("K2"), true);
    EXPECT_EQ(client.checkRedeemCode("K1,K2"), false);
    EXPECT_EQ(client.checkRedeemCode("K3"), false);
}

TEST_F(LocalServerTest, TheDevelopersTestHostIsASettingOfItsOwn)
{
    ASSERT_TRUE(startLocalServer(settings_));
    EXPECT_FALSE(GameServerClient::testHost().getTowerData(kTestTowerScore)) << "no test host is set";

    // This setting takes a full URL with scheme and closing slash, unlike the bare host and port
    // of the main address.
    settings_.set(setting_key::kTestServerAddress, "http://" + settings().text(setting_key::kServerAddress) + "/");

    EXPECT_TRUE(GameServerClient::testHost().getTowerData(kTestTowerScore));
}

} // namespace
} // namespace zorvak::testing
