#pragma once

// The game's side of the store account login that gates the start: it initialises the login service once per
// process, waits until the service may be used, answers whether an account is signed in, runs the login of the
// store-login button and logs out, telling the player what happens through the toast. It lives on a kept object;
// a second copy destroys itself.

#include "engine/routine/routine.h"
#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"
#include "game/core/services/bound_callback.h"
#include "services/login/store_login_service.h"

#include <memory>
#include <string_view>

namespace zorvak {

class StoreLoginManager final : public MonoBase {
public:
    /// The service is taken as ready this long after the initialisation call (game time).
    static constexpr float kInitSeconds = 1;
    /// Readiness is waited for in steps of real time, at most this many.
    static constexpr int kReadyWaitCount = 50;
    static constexpr float kReadyWaitStep = 0.1f;

    static StoreLoginManager* Instance() { return instance_.get(); }

    bool isSdkInitCompleted = false;
    bool isLoggingIn = false;

    /// Awaited by a routine of the caller, so that it ends with the caller; `signedIn`, a local of that routine,
    /// then holds the answer.
    Routine CheckLoginStatus(bool& signedIn);
    Routine Login(bool& signedIn);
    /// The store-login button: one login at a time; the result goes to the bound login buttons.
    void OnLoginButtonClicked();
    void Logout();

    /// The login scene's buttons, told after each button login whether it worked.
    void bindLoginButtons(Behaviour& owner, std::function<void(bool)> update);

    std::string_view typeName() const override { return "StoreLoginManager"; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    Routine waitForReady(bool& ready);
    Routine markReadyLater();
    Routine buttonLogin();
    bool reportCheck(const LoginAnswer& answer);
    bool reportLogin(const LoginAnswer& answer);
    std::shared_ptr<LoginRequest> startLogin();
    void reportButtonLogin(bool signedIn);
    /// The toast when one is bound, else the console; and the console line "P2 " and the text in both cases.
    void Log(std::string_view text);

    static inline Ref<StoreLoginManager> instance_;
    BoundCallback<bool> loginButtons_;
};

} // namespace zorvak
