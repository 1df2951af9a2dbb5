/*
 * Takes the store login from service start to a yes or no for the caller. onCreate claims the
 * single instance, initialises the service and starts the timer that sets isSdkInitCompleted.
 * CheckLoginStatus and Login both pass through waitForReady, then obtain a request from the
 * service, suspend until it is done and let a report function turn the answer into a bool. The
 * button path wraps Login with the isLoggingIn flag and passes the result to the bound buttons.
 */
#include "game/core/services/store_login_manager.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/game_settings.h"
#include "game/core/services/toast_sink.h"
#include "services/login/store_login_service.h"

#include <fmt/format.h>

namespace zorvak {

namespace {
constexpr std::string_view kScope = "public_profile";
constexpr std::string_view kRegion = "cn";

// Awaited as a named local: a temporary awaitable holding a shared pointer is destroyed twice by the compiler.
WaitCondition untilDone(const std::shared_ptr<LoginRequest>& request)
{
    // The lambda holds its own shared pointer, so the request lives as long as something still
    // polls it.
    return waitUntil([request] { return request->done(); });
}
} // namespace

void StoreLoginManager::onCreate()
{
    // A second copy leaves before it claims the instance, so the service is not initialised again.
    if (instance_ && instance_.get() != this) {
        object().destroy();
        return;
    }
    instance_ = Ref<StoreLoginManager>(this);
    if (object().parent() == nullptr)
        world().keepAcrossScenes(object());
    storeLoginService().initialise({.clientId = gameSetting(setting_key::kLoginClientId),
                                    .clientToken = gameSetting(setting_key::kLoginClientToken),
                                    .region = std::string(kRegion),
                                    .publicKey = gameSetting(setting_key::kLoginPublicKey),
                                    .screenOrientation = 0,
                                    .serviceLogging = true});
    P2("store login: initialisation called");
    // Readiness is a matter of time here: no answer of the service is read, and the flag turns
    // true kInitSeconds after this call.
    startRoutine(markReadyLater());
}

void StoreLoginManager::onDestroy()
{
    // A destroyed second copy comes through here too, and must not clear the reference to the
    // first.
    if (instance_.get() == this)
        instance_.reset();
}

Routine StoreLoginManager::markReadyLater()
{
    co_await wait(kInitSeconds);
    isSdkInitCompleted = true;
    P2("store login: service ready");
}

// The result goes through a reference into the awaiting routine's frame, which stays alive while
// that routine is suspended here.
Routine StoreLoginManager::waitForReady(bool& ready)
{
    int waited = 0;
    while (!isSdkInitCompleted) {
        // The flag is tested before each step, so a ready service costs no wait. After 50 steps of
        // 0.1 s, about 5 s of real time, the flag is tested once more and then the wait gives up
        // with false.
        if (waited >= kReadyWaitCount) {
            ready = false;
            co_return;
        }
        co_await waitReal(kReadyWaitStep);
        ++waited;
    }
    ready = true;
}

bool StoreLoginManager::reportCheck(const LoginAnswer& answer)
{
    switch (answer.outcome) {
    case LoginOutcome::SignedIn:
        P2("✅ 当前已登录");
        return true;
    case LoginOutcome::Failed:
        writeConsoleError("❌ 检查登录状态失败：" + answer.error);
        return false;
    // Any other outcome, a cancelled one included, counts as not signed in.
    default:
        P2("❌ 当前未登录");
        return false;
    }
}

bool StoreLoginManager::reportLogin(const LoginAnswer& answer)
{
    switch (answer.outcome) {
    case LoginOutcome::SignedIn:
        Log(fmt::format("✅ 登录成功！\n昵称：{}\nUnionId：{}", answer.account.nickname, answer.account.unionId));
        return true;
    case LoginOutcome::Cancelled:
        Log("👥 你取消了登录");
        return false;
    case LoginOutcome::Failed:
        Log("❌ 登录失败：" + answer.error);
        writeConsoleError("📜 登录异常详情：" + answer.error);
        return false;
    default:
        Log("❌ 登录返回空数据");
        return false;
    }
}

// The routines keep their own statements plain: requests are made and answers reported by ordinary functions.
Routine StoreLoginManager::CheckLoginStatus(bool& signedIn)
{
    // Cleared first, so that the time-out exit below leaves a definite false.
    signedIn = false;
    bool ready = false;
    co_await waitForReady(ready);
    if (!ready) {
        writeConsoleError("❌ SDK 初始化超时，无法检查登录状态");
        co_return;
    }
    const std::shared_ptr<LoginRequest> request = storeLoginService().currentAccount();
    WaitCondition answered = untilDone(request);
    co_await answered;
    signedIn = reportCheck(request->answer());
}

Routine StoreLoginManager::Login(bool& signedIn)
{
    signedIn = false;
    bool ready = false;
    co_await waitForReady(ready);
    if (!ready) {
        Log("❌ SDK 初始化超时，无法发起登录");
        co_return;
    }
    const std::shared_ptr<LoginRequest> request = startLogin();
    WaitCondition answered = untilDone(request);
    co_await answered;
    signedIn = reportLogin(request->answer());
}

std::shared_ptr<LoginRequest> StoreLoginManager::startLogin()
{
    Log(fmt::format("🔄 正在拉起 {} 登录...", storeLoginService().displayName()));
    const std::vector<std::string> scopes{std::string(kScope)};
    return storeLoginService().login(scopes);
}

void StoreLoginManager::reportButtonLogin(bool signedIn)
{
    // A false covers failure, cancellation, an empty answer and the readiness time-out alike;
    // Login has already told the player which it was.
    if (signedIn) {
        Log(fmt::format("🎉 {}登录成功", storeLoginService().shortName()));
        P2("登录成功");
    } else {
        Log("💡 登录失败，请重试！");
        P2("登录失败");
    }
    // Does nothing when no buttons are bound or their owner has gone.
    loginButtons_(signedIn);
}

void StoreLoginManager::OnLoginButtonClicked()
{
    // The flag is set by buttonLogin alone; a routine that awaits Login directly neither sets it
    // nor is held back by it.
    if (isLoggingIn)
        return;
    startRoutine(buttonLogin());
}

Routine StoreLoginManager::buttonLogin()
{
    isLoggingIn = true;
    bool signedIn = false;
    co_await Login(signedIn);
    // Cleared before the result is reported, so a button handler that starts another login at once
    // is not turned away.
    isLoggingIn = false;
    reportButtonLogin(signedIn);
}

void StoreLoginManager::Logout()
{
    storeLoginService().logout();
    Log("👋 已退出登录");
}

void StoreLoginManager::bindLoginButtons(Behaviour& owner, std::function<void(bool)> update)
{
    // One binding is held: a later call replaces the earlier buttons.
    loginButtons_ = {Ref<Behaviour>(owner), std::move(update)};
}

void StoreLoginManager::Log(std::string_view text)
{
    showToast(text);
    writeConsoleLine(fmt::format("P2 {}", text));
}

} // namespace zorvak
