/*
 * Runs the login scene from its life-cycle calls and its buttons. Enabling or starting it launches
 * a login check, which hides both buttons, waits, asks the store login and ends in showButtons.
 * Buttons that open another scene call prepare before the load, and those that choose a play mode
 * also set it in GameMan before the load, since the next scene reads it there.
 */
#include "game/core/startup/start_menu.h"

#include "game/core/game_settings.h"
#include "game/core/services/store_login_manager.h"
#include "game/core/services/tk_sdk.h"
#include "game/core/services/toast_sink.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/core/state/startup_notices.h"
#include "services/analytics/analytics_service.h"

#include <fmt/format.h>

namespace zorvak {

void setShown(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

std::function<void()>& StartMenu::randomFight()
{
    // A function-local static is made on first use, so a registration that comes early, before
    // other globals are ready, still finds it.
    static std::function<void()> fight;
    return fight;
}

std::function<void()>& StartMenu::quitGame()
{
    static std::function<void()> quit;
    return quit;
}

void StartMenu::onCreate()
{
    instance_ = Ref<StartMenu>(this);
    // Undoes any pause or changed speed the previous scene left in the world.
    world().setTimeScale(1);
}

void StartMenu::onEnable()
{
    P("登录场景 enabled");
    startRoutine(CheckLoginStatusForMyPage());
}

void StartMenu::onStart()
{
    P2("登录场景-Start");
    ServerLog(*this, "登录场景-Start");
    // A second check besides the one from onEnable. The two can overlap, which is why
    // checksRunning_ is a count: a flag would be cleared by the first to finish.
    startRoutine(CheckLoginStatusForMyPage());
    if (GameMan::Instance().AppFirstStart) {
        firstStart();
        return;
    }
    setShown(panel_VerList, false);
}

void StartMenu::onDestroy()
{
    // A newer controller may already have registered itself, and its reference must not be
    // cleared.
    if (instance_.get() == this)
        instance_.reset();
}

void StartMenu::firstStart()
{
    ServerLog(*this, "AppFirstStart");
    P2("AppFirstStart");
    // An outside service that fails to start costs only its own feature.
    try {
        // Cleared before the services start, so a throw further down does not bring the
        // first-start steps back on the next visit to this scene.
        GameMan::Instance().AppFirstStart = false;
        ServerLog(*this, "InitializeSdk");
        TKSDK::instance().InitializeSdk();
        analyticsService().initialise(gameSetting(setting_key::kAnalyticsAppId),
                                      gameSetting(setting_key::kAnalyticsChannel));
        analyticsService().start();
    } catch (const std::exception& error) {
        writeConsoleError(std::string("first start: ") + error.what());
    }
}

Routine StartMenu::CheckLoginStatusForMyPage()
{
    ++checksRunning_;
    P2("CheckLoginStatusForMyPage!");
    setShown(开始冒险obj, false);
    setShown(store登录pbj, false);
    setShown(checkingObj, true);
    co_await waitReal(kLoginCheckDelay);
    // Lives in this routine's frame and is filled by reference across the await. It stays false
    // when the scene has no login object, which leads to the store-login button.
    bool signedIn = false;
    if (StoreLoginManager* login = StoreLoginManager::Instance()) {
        login->bindLoginButtons(*this, [this](bool ok) { showButtons(ok); });
        co_await login->CheckLoginStatus(signedIn);
    } else {
        writeConsoleError("no store login object in the scene");
    }
    if (signedIn) {
        P2("isLogin  !!!");
        // A record already in memory is kept, so coming back to this scene does not replace it
        // with the stored one.
        if (!GameMan::Instance().playData)
            LoadCurUser_PC();
    } else {
        P2("isLogin  Error");
    }
    showButtons(signedIn);
    --checksRunning_;
}

void StartMenu::showButtons(bool signedIn)
{
    setShown(开始冒险obj, signedIn);
    setShown(store登录pbj, !signedIn);
    setShown(checkingObj, false);
}

void StartMenu::prepare()
{
    prepareGameStart();
}

void StartMenu::Btn_开始冒险()
{
    // loading_ stays set once a load has begun, so a second press cannot start another.
    if (isLoading())
        return;
    prepare();
    loading_ = world().loadSceneAsync(mainMenuScene);
    startRoutine(loadBehindBar(loading_, showProgress));
}

void StartMenu::Btn_Login()
{
    LoadCurUser_PC();
    Btn_开始冒险();
}

void StartMenu::Btn_Restart()
{
    wipeAllProgress();
    // Has to follow the wipe, because it displays the record that the wipe has just made.
    Pub_ShowPlayerName();
    Pub_ShowHint(startup_notice::kProgressWiped);
}

void StartMenu::Btn_ExitGame()
{
    quitApplication();
}

void StartMenu::Btn_ShowVerInfo()
{
    if (panel_VerInfo)
        panel_VerInfo->setActive(!panel_VerInfo->activeSelf());
}

void StartMenu::Btn_ShowVerList()
{
    setShown(panel_VerList, true);
}

void StartMenu::Btn_HideVerList()
{
    setShown(panel_VerList, false);
}

void StartMenu::goScene(std::string_view name)
{
    prepare();
    world().loadScene(name);
}

void StartMenu::GoScene_Battle()
{
    P2("GoScene_Battle");
    GameMan::Instance().playType = PlayType::对战模式;
    goScene("2FindBattle");
}

void StartMenu::GoScene_Scuffle()
{
    prepare();
    // Dereferenced without a test, so prepare must have loaded the record by now.
    const PlayerData& record = *GameMan::Instance().playData;
    const bool tester = record.name.find(kTesterMark) != std::string::npos;
    // With the limit at 2, a count of 2 is refused and 3 gets in; a name containing kTesterMark
    // gets in even at 0. A refusal leaves the play type as it was.
    if (record.ladderCount <= kTournamentLadderMatches && !tester) {
        if (showTopHint)
            showTopHint("挑战3场天梯即可开锦标赛");
        return;
    }
    GameMan::Instance().playType = PlayType::锦标赛模式;
    world().loadScene("2FindBattle JBS");
}

void StartMenu::GoScene_ZhanYi()
{
    prepare();
    GameMan::Instance().InitwaitChooseHeros();
    GameMan::Instance().playType = PlayType::战役模式;
    world().loadScene("2ZhanYiList");
}

void StartMenu::GoScene_QA()
{
    goScene("2QandAList");
}

void StartMenu::GoScene_TuJian()
{
    goScene("2TuJian");
}

void StartMenu::GoScene_Shop()
{
    goScene("2CoinShop");
}

void StartMenu::LoadCurUser()
{
    // The qualifier picks the namespace's function; a bare LoadCurUser here would name this method
    // itself.
    const std::string account = zorvak::LoadCurUser();
    if (account.empty())
        return;
    if (curUserName)
        curUserName(GameMan::Instance().playData->name);
}

void StartMenu::Pub_ShowPlayerName()
{
    const std::shared_ptr<PlayerData>& record = GameMan::Instance().playData;
    if (!record)
        return;
    // A record named "A" with score 120 reads "A - 120".
    if (curUserName)
        curUserName(fmt::format("{} - {}", record->name, record->score));
    if (curGlod)
        curGlod(fmt::format("{}", record->gold));
}

void StartMenu::Pub_ShowHint(std::string_view text)
{
    showToast(text);
}

void StartMenu::CallRandomFight()
{
    if (randomFight())
        randomFight()();
}

} // namespace zorvak
