#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "platform/temporary_folder.h"
#include "services/ads/local_rewarded_ad.h"
#include "services/login/local_store_login.h"
#include "services/moderation/local_text_moderation.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

TEST(LocalStoreLoginTest, TheAccountIsRememberedInItsOwnFileUntilLogout)
{
    TemporaryFolder folder;
    {
        LocalStoreLogin login(folder / LocalStoreLogin::kAccountFileName);
        EXPECT_EQ(login.currentAccount()->answer().outcome, LoginOutcome::NoAccount);
        const auto request = login.login({"public_profile"});
        EXPECT_FALSE(request->done()) << "the dialog waits for the player";
        login.signIn("甲");
        ASSERT_TRUE(request->done());
        EXPECT_EQ(request->answer().account.nickname, "甲");
        EXPECT_EQ(request->answer().account.unionId.size(), 36u);
    }
    LocalStoreLogin later(folder / LocalStoreLogin::kAccountFileName);
    const auto current = later.currentAccount();
    ASSERT_EQ(current->answer().outcome, LoginOutcome::SignedIn);
    EXPECT_EQ(current->answer().account.nickname, "甲");
    later.logout();
    EXPECT_EQ(later.currentAccount()->answer().outcome, LoginOutcome::NoAccount);
}

TEST(LocalStoreLoginTest, ItCanBeMadeToCancelOrFail)
{
    LocalStoreLogin login;
    const auto asked = login.login({});
    login.cancel();
    EXPECT_EQ(asked->answer().outcome, LoginOutcome::Cancelled);
    login.setMode(LocalLoginMode::Fail);
    EXPECT_EQ(login.login({})->answer().outcome, LoginOutcome::Failed);
    login.setCheckFails(true);
    EXPECT_EQ(login.currentAccount()->answer().outcome, LoginOutcome::Failed);
    EXPECT_FALSE(login.hasAccount());
}

/// Writes down the events of the ad service.
class EventLog : public RewardedAdListener {
public:
    std::vector<std::string> events;
    void onAdLoad(const AdInfo&) override { events.push_back("load"); }
    void onAdVideoStartEvent(const AdInfo&) override { events.push_back("start"); }
    void onAdVideoEndEvent(const AdInfo&) override { events.push_back("end"); }
    void onAdVideoPlayFail(const AdInfo&) override { events.push_back("fail"); }
    void onReward(const AdInfo&) override { events.push_back("reward"); }
    void onAdVideoClosedEvent(const AdInfo&) override { events.push_back("closed"); }
};

class LocalAdTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world().clear();
        world().startEmptyScene();
        ads.setListener(&log);
        ads.setWatchSeconds(0.5f);
    }
    void TearDown() override { world().clear(); }
    void frames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
            world().step();
    }

    LocalRewardedAd ads;
    EventLog log;
};

TEST_F(LocalAdTest, AWatchEndsWithTheRewardAfterItsRealTime)
{
    EXPECT_FALSE(ads.isReady("p"));
    ads.addAutoLoadPlacement("p");
    ASSERT_TRUE(ads.isReady("p"));
    ads.show("p");
    world().setTimeScale(0);
    frames(20);
    EXPECT_EQ(log.events, (std::vector<std::string>{"load", "start"}));
    frames(20);
    EXPECT_EQ(log.events, (std::vector<std::string>{"load", "start", "end", "reward", "closed"}))
        << "real time runs under pause";
    EXPECT_TRUE(ads.isReady("p"));
    world().setTimeScale(1);
}

TEST_F(LocalAdTest, ClosingEarlyOrFailingGivesNoReward)
{
    ads.addAutoLoadPlacement("p");
    ads.setMode(LocalAdMode::CloseEarly);
    ads.show("p");
    ads.setMode(LocalAdMode::FailToPlay);
    frames(2);
    ads.show("p");
    frames(60);
    EXPECT_EQ(log.events, (std::vector<std::string>{"load", "start", "closed", "fail"}));
}

} // namespace
} // namespace zorvak

namespace zorvak {
namespace {

TEST(LocalTextModerationTest, ItAllowsUnlessToldToRejectOrFail)
{
    LocalTextModeration moderation;
    EXPECT_EQ(moderation.screen("新名字")->answer().verdict, ModerationVerdict::Allowed);
    moderation.setMode(LocalModerationMode::Reject);
    EXPECT_EQ(moderation.screen("新名字")->answer().verdict, ModerationVerdict::Rejected);
    moderation.setMode(LocalModerationMode::Fail);
    const auto failed = moderation.screen("新名字");
    EXPECT_EQ(failed->answer().verdict, ModerationVerdict::Failed);
    EXPECT_FALSE(failed->answer().reason.empty());
}

} // namespace
} // namespace zorvak
