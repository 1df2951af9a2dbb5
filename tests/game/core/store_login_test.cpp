/*
 * Runs StoreLoginManager against a local login service that is told how each login should end.
 * There are two paths: a status check that a scene awaits in a routine, and a button login whose
 * outcome arrives through a bound callback and toasts. Both move on only when the world is
 * stepped. The manager and the service have to be in place before a scene asks.
 */
#include "core_fixture.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "game/core/services/store_login_manager.h"
#include "game/core/services/toast_sink.h"
#include "services/login/local_store_login.h"

namespace zorvak {
namespace {

/// Stands for the login scene: it asks once and shows what the toast would.
class LoginScene : public Behaviour {
public:
    // The check writes its answer here by reference, so it has to be a member that lasts while the
    // routine is suspended.
    bool signedIn = false;
    // Tells a negative answer apart from none yet, since signedIn is false in both cases.
    bool answered = false;
    std::vector<std::string> toasts;
    std::vector<bool> buttonResults;

    void check() { startRoutine(asking()); }

private:
    Routine asking()
    {
        co_await StoreLoginManager::Instance()->CheckLoginStatus(signedIn);
        answered = true;
    }
};

class StoreLoginTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // The service goes in before the manager is created, and the scene exists before the toast
        // and the button callback are tied to it.
        installStoreLoginService(&service);
        world().createObject("StoreLoginManager").add<StoreLoginManager>();
        scene = &world().createObject("scene").add<LoginScene>();
        bindToast(*scene, [this](std::string_view text) { scene->toasts.emplace_back(text); });
        StoreLoginManager::Instance()->bindLoginButtons(*scene,
                                                        [this](bool ok) { scene->buttonResults.push_back(ok); });
    }
    void TearDown() override
    {
        installStoreLoginService(nullptr);
        CoreTest::TearDown();
    }
    int stepUntilAnswered()
    {
        int frames = 0;
        // The cap of 1000 frames ends the loop when no answer comes; a caller then sees a count of
        // 1000.
        while (!scene->answered && frames < 1000) {
            world().step();
            ++frames;
        }
        return frames;
    }

    LocalStoreLogin service;
    LoginScene* scene = nullptr;
};

TEST_F(StoreLoginTest, ACheckWaitsForTheServiceThenAnswers)
{
    scene->check();
    const int frames = stepUntilAnswered();
    EXPECT_GE(frames, 60) << "about a second of readiness";
    EXPECT_LE(frames, 80);
    EXPECT_FALSE(scene->signedIn);
    service.setMode(LocalLoginMode::SignIn);
    StoreLoginManager::Instance()->OnLoginButtonClicked();
    world().step();
    // The flag is still set from the first check, and without this reset the stepping would stop
    // at once with no frame run.
    scene->answered = false;
    scene->check();
    stepUntilAnswered();
    EXPECT_TRUE(scene->signedIn);
}

TEST_F(StoreLoginTest, AServiceThatNeverGetsReadyIsGivenUpOn)
{
    // At time scale 0 the local service never becomes ready, yet the manager must still give up,
    // so its waits cannot depend on scaled time.
    world().setTimeScale(0);
    scene->check();
    const int frames = stepUntilAnswered();
    EXPECT_TRUE(scene->answered);
    // A tenth of a second is six frames at sixty a second, so fifty waits take at least 300
    // frames, well under the cap of 1000.
    EXPECT_GE(frames, 50 * 6) << "fifty waits of a tenth of a second";
    EXPECT_FALSE(scene->signedIn);
    // The world is shared between tests, so its time scale is put back.
    world().setTimeScale(1);
}

TEST_F(StoreLoginTest, TheButtonLoginTellsThePlayerEachOutcome)
{
    struct Case {
        LocalLoginMode mode;
        bool result;
        std::string firstToastAfterPull;
    };
    const std::vector<Case> cases = {
        {LocalLoginMode::Cancel, false, "👥 你取消了登录"},
        {LocalLoginMode::Fail, false, "❌ 登录失败：本地登录被设为失败"},
        {LocalLoginMode::SignIn, true, "✅ 登录成功！"},
    };
    // Seventy frames carry the service past its second of readiness, so the clicks below are not
    // held up by it.
    for (int frame = 0; frame < 70; ++frame)
        world().step();
    for (const Case& test : cases) {
        scene->toasts.clear();
        scene->buttonResults.clear();
        service.setMode(test.mode);
        StoreLoginManager::Instance()->OnLoginButtonClicked();
        world().step();
        // One click and one step give exactly one result and three toasts, in this order: the
        // announcement, the outcome, then the closing message.
        ASSERT_EQ(scene->buttonResults, std::vector<bool>{test.result});
        ASSERT_EQ(scene->toasts.size(), 3u);
        EXPECT_EQ(scene->toasts[0], "🔄 正在拉起 本地商店 登录...");
        // Only the beginning is compared, as more text may follow it.
        EXPECT_TRUE(scene->toasts[1].starts_with(test.firstToastAfterPull)) << scene->toasts[1];
        EXPECT_EQ(scene->toasts[2], test.result ? "🎉 本地登录成功" : "💡 登录失败，请重试！");
    }
}

TEST_F(StoreLoginTest, ASecondClickDuringALoginStartsNoOther)
{
    for (int frame = 0; frame < 70; ++frame)
        world().step();
    StoreLoginManager::Instance()->OnLoginButtonClicked();
    const auto first = service.pendingLogin();
    ASSERT_NE(first, nullptr);
    StoreLoginManager::Instance()->OnLoginButtonClicked();
    // The same pending login means that the second click made no new request, which would have
    // replaced it.
    EXPECT_EQ(service.pendingLogin(), first);
    // The test finishes the login by hand; one result for two clicks confirms that only one was
    // running.
    service.signIn("甲");
    world().step();
    EXPECT_EQ(scene->buttonResults, std::vector<bool>{true});
    EXPECT_FALSE(StoreLoginManager::Instance()->isLoggingIn);
}

TEST_F(StoreLoginTest, ASecondManagerGivesWay)
{
    StoreLoginManager* first = StoreLoginManager::Instance();
    // The newcomer must not take over the instance, or callbacks bound to the first manager would
    // be lost.
    world().createObject("again").add<StoreLoginManager>();
    world().step();
    EXPECT_EQ(StoreLoginManager::Instance(), first);
}

} // namespace
} // namespace zorvak
