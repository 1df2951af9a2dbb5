/*
 * Plays the start menu through from the first frame to the main menu, with local login and ad
 * services in place of a store. The fixture installs the services, builds the menu and its
 * buttons, and collects hints, progress texts and toasts in lists. Stepping frames lets the login
 * check finish, which decides the visible button; pressing start then loads the player record and
 * the next scene. GameMan carries the record and the play type between these steps.
 */
#include "core_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "game/core/services/store_login_manager.h"
#include "game/core/services/toast_sink.h"
#include "game/core/startup/loading_progress.h"
#include "game/core/startup/start_menu.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "services/ads/local_rewarded_ad.h"
#include "services/login/local_store_login.h"

namespace zorvak {
namespace {

constexpr const char* kTestMenu = "测试主菜单";
// The registration is a constant at namespace scope, so the scene is known by name before the
// tests run and the menu has somewhere to go.
const SceneRegistration kMenuScene{kTestMenu, Orientation::Portrait, [](Scene&) { world().createObject("菜单"); }};

TEST(LoadingProgressTest, TheBarIsFullAtTheHeldProgress)
{
    struct Case {
        float progress;
        float value;
        std::string text;
        bool complete;
    };
    // The bar treats 0.9 as full and divides by it, so 0.45 shows 0.5. At 0.8991 the value is
    // 0.999: the text already rounds to 100%, but complete stays false until 0.9 itself.
    const std::vector<Case> cases = {
        {0, 0, "0%", false},
        {0.45f, 0.5f, "50%", false},
        {0.8991f, 0.999f, "100%", false},
        {0.9f, 1, "100%", true},
    };
    for (const Case& test : cases) {
        const LoadingProgress shown = loadingProgress(test.progress);
        EXPECT_FLOAT_EQ(shown.value, test.value) << test.progress;
        EXPECT_EQ(shown.text, test.text) << test.progress;
        EXPECT_EQ(shown.complete, test.complete) << test.progress;
    }
}

class StartUpTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // The services are installed before the manager and the menu exist, so both find them from
        // their first frame on.
        installStoreLoginService(&login);
        installRewardedAdService(&ads);
        world().createObject("StoreLoginManager").add<StoreLoginManager>();
        // The menu's references, target scene and callbacks are all filled in inside this
        // callback, together with the objects they point to.
        world().buildThenCreate([this] {
            startButton = &world().createObject("开始冒险");
            storeButton = &world().createObject("store登录");
            verList = &world().createObject("panel_VerList");
            menu = &world().createObject("StartMenu").add<StartMenu>();
            menu->开始冒险obj = Ref<GameObject>(startButton);
            menu->store登录pbj = Ref<GameObject>(storeButton);
            menu->panel_VerList = Ref<GameObject>(verList);
            menu->mainMenuScene = kTestMenu;
            menu->showTopHint = [this](std::string_view text) { hints.emplace_back(text); };
            menu->showProgress = [this](const LoadingProgress& shown) { bars.push_back(shown.text); };
        });
        // The toast is bound to the menu and so lasts no longer than it does.
        bindToast(*menu, [this](std::string_view text) { toasts.emplace_back(text); });
    }
    void TearDown() override
    {
        // The installed pointers lead to members of this fixture, so they are cleared before those
        // members are destroyed.
        installStoreLoginService(nullptr);
        installRewardedAdService(nullptr);
        CoreTest::TearDown();
    }
    void frames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
            world().step();
    }

    LocalStoreLogin login;
    LocalRewardedAd ads;
    GameObject* startButton = nullptr;
    GameObject* storeButton = nullptr;
    GameObject* verList = nullptr;
    StartMenu* menu = nullptr;
    std::vector<std::string> hints;
    std::vector<std::string> bars;
    std::vector<std::string> toasts;
};

TEST_F(StartUpTest, ANewPlayerSignsInStartsAndReachesTheMenu)
{
    // Thirty frames fall short of the login service's readiness, which takes about sixty; the
    // sixty that follow carry the check past it.
    frames(30);
    EXPECT_FALSE(startButton->activeSelf()) << "neither button during the first second";
    EXPECT_FALSE(storeButton->activeSelf());
    frames(60);
    EXPECT_FALSE(menu->isChecking());
    EXPECT_FALSE(startButton->activeSelf());
    EXPECT_TRUE(storeButton->activeSelf());
    EXPECT_FALSE(GameMan::Instance().AppFirstStart);
    EXPECT_TRUE(ads.isReady(Constant::mPlacementId_rewardvideo_all())) << "the first start started the ad service";

    login.setMode(LocalLoginMode::SignIn);
    StoreLoginManager::Instance()->OnLoginButtonClicked();
    // The result of a login is delivered on a later frame, not inside the click.
    frames(1);
    EXPECT_TRUE(startButton->activeSelf());
    EXPECT_FALSE(storeButton->activeSelf());

    menu->Btn_开始冒险();
    // The second press stands for a double tap and must not disturb the load that the first one
    // began.
    menu->Btn_开始冒险();
    const auto& record = GameMan::Instance().playData;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->name, "玩家");
    EXPECT_EQ(record->score, 1000);
    EXPECT_FALSE(preferences().hasKey("PCPlayerData5")) << "nothing is saved until something changes";
    frames(120);
    EXPECT_EQ(world().scene().name(), kTestMenu);
    EXPECT_EQ(bars.front(), "0%");
    EXPECT_EQ(bars.back(), "100%");
    // The scene change destroys the menu, so the fixture's menu pointer must not be used from here
    // on.
    EXPECT_EQ(StartMenu::instance(), nullptr) << "the controller is gone with its scene";
}

TEST_F(StartUpTest, ASignedInPlayerFindsTheRecordAgain)
{
    login.setMode(LocalLoginMode::SignIn);
    // Signing in before the first frame means the menu's own check finds a player who is already
    // signed in.
    login.login({});
    preferences().setString("PCPlayerData5", R"({"name":"老玩家","gold":88})");
    frames(90);
    EXPECT_TRUE(startButton->activeSelf());
    EXPECT_FALSE(storeButton->activeSelf());
    // No button was pressed: the successful check alone has loaded the stored record.
    ASSERT_NE(GameMan::Instance().playData, nullptr);
    EXPECT_EQ(GameMan::Instance().playData->name, "老玩家");
}

TEST_F(StartUpTest, ACancelledLoginKeepsTheStoreButton)
{
    frames(90);
    login.setMode(LocalLoginMode::Cancel);
    StoreLoginManager::Instance()->OnLoginButtonClicked();
    frames(1);
    EXPECT_TRUE(storeButton->activeSelf());
    EXPECT_FALSE(startButton->activeSelf());
    // The list is searched because other toasts, such as the one that announces the login, are
    // shown as well.
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "👥 你取消了登录"), toasts.end());
}

TEST_F(StartUpTest, ADamagedRecordIsReportedInTheToast)
{
    preferences().setString("PCPlayerData5", "{\"gold\":");
    // No frame is stepped, so the press itself has to load the record and show the notice.
    menu->Btn_开始冒险();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), startup_notice::kRecordUnreadable), toasts.end());
}

TEST_F(StartUpTest, TheTournamentOpensAfterThreeLadderMatchesOrForTesters)
{
    struct Case {
        int ladderCount;
        std::string name;
        bool opens;
    };
    // Two matches are one too few, three are just enough, and the tester's name opens the mode
    // with none played.
    const std::vector<Case> cases = {{2, "玩家", false}, {3, "玩家", true}, {0, "我是测试员", true}};
    for (const Case& test : cases) {
        hints.clear();
        // The play type is put back each time, or a case that opened the tournament would make the
        // next one look open too.
        GameMan::Instance().playType = PlayType::战役模式;
        GameMan::Instance().playData = std::make_shared<PlayerData>();
        GameMan::Instance().playData->ladderCount = test.ladderCount;
        GameMan::Instance().playData->name = test.name;
        menu->GoScene_Scuffle();
        // A hint appears exactly when the mode is refused.
        EXPECT_EQ(hints.empty(), test.opens) << test.name << test.ladderCount;
        EXPECT_EQ(GameMan::Instance().playType == PlayType::锦标赛模式, test.opens);
    }
}

TEST_F(StartUpTest, ModeButtonsLoadARecordFirst)
{
    // The record is still unloaded here, so the mode button must load it without the start
    // button's help.
    menu->GoScene_QA();
    ASSERT_NE(GameMan::Instance().playData, nullptr);
    EXPECT_EQ(GameMan::Instance().playData->name, "玩家");
}

TEST_F(StartUpTest, TheVersionListStartsHiddenAfterTheFirstStartAndCanBeClosed)
{
    frames(1);
    EXPECT_TRUE(verList->activeSelf()) << "the first start leaves the scene as authored";
    // Hiding comes first so that the show call has a change to make.
    menu->Btn_HideVerList();
    EXPECT_FALSE(verList->activeSelf());
    menu->Btn_ShowVerList();
    EXPECT_TRUE(verList->activeSelf());
}

TEST(ToastTest, HintsReachTheBoundToastUntilItsSceneIsGone)
{
    // This test has no fixture, so it clears the world itself, before its start and again at its
    // end.
    world().clear();
    world().startEmptyScene();
    std::vector<std::string> shown;
    GameObject& toast = world().createObject("PanelToast");
    // Any behaviour can own the toast; here it is a bare one, with no menu in the scene.
    bindToast(toast.add<Behaviour>(), [&](std::string_view text) { shown.emplace_back(text); });
    StartMenu::Pub_ShowHint("钻石+100");
    EXPECT_EQ(shown, std::vector<std::string>{"钻石+100"}) << "no login scene is needed";
    toast.destroy();
    world().step();
    // Once the owner is destroyed, showToast reports false and the old callback is not called, so
    // the list keeps its single entry.
    EXPECT_FALSE(showToast("金币不足"));
    EXPECT_EQ(shown.size(), 1u);
    world().clear();
}

} // namespace
} // namespace zorvak
