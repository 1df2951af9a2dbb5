#pragma once

// The store account login that gates the start of the game: an outside service that the game only calls. It is
// initialised once, answers whether an account is signed in, runs an interactive login that the player may cancel,
// and logs out. Its answers come later, so each call gives a request that a routine waits on.

#include <memory>
#include <string>
#include <vector>

namespace zorvak {

struct StoreAccount {
    std::string nickname;
    std::string unionId;
};

enum class LoginOutcome { Pending, SignedIn, NoAccount, Cancelled, Failed };

struct LoginAnswer {
    LoginOutcome outcome = LoginOutcome::Pending;
    StoreAccount account;
    /// Why it failed, for `Failed`.
    std::string error;
};

/// One call to the service whose answer may come later. Main thread only.
class LoginRequest {
public:
    bool done() const { return answer_.outcome != LoginOutcome::Pending; }
    const LoginAnswer& answer() const { return answer_; }
    void finish(LoginAnswer answer) { answer_ = std::move(answer); }

private:
    LoginAnswer answer_;
};

struct StoreLoginConfig {
    std::string clientId;
    std::string clientToken;
    std::string region;
    std::string publicKey;
    int screenOrientation = 0;
    bool serviceLogging = true;
};

class StoreLoginService {
public:
    virtual ~StoreLoginService() = default;

    virtual void initialise(const StoreLoginConfig& config) = 0;
    /// Answers `SignedIn` with the account, `NoAccount`, or `Failed` when asking went wrong.
    virtual std::shared_ptr<LoginRequest> currentAccount() = 0;
    /// Answers `SignedIn`, `NoAccount` (an empty answer), `Cancelled` or `Failed`.
    virtual std::shared_ptr<LoginRequest> login(const std::vector<std::string>& scopes) = 0;
    virtual void logout() = 0;

    /// The store's name as the login toast shows it, and its short form.
    virtual std::string displayName() const = 0;
    virtual std::string shortName() const = 0;
};

/// The service in use: the local stand-in unless another was installed.
StoreLoginService& storeLoginService();
/// Installs a service that outlives its use; null puts the local stand-in back.
void installStoreLoginService(StoreLoginService* service);

} // namespace zorvak
