#pragma once

// The local stand-in for the store login: it signs a player in on this machine only, remembering the account in a
// small file of its own (not in the preference store, so that wiping the progress keeps the sign-in). Its dialog says
// that it is local. Tests set it to sign in, cancel or fail at once; the game leaves it asking.

#include "services/login/store_login_service.h"

#include <filesystem>
#include <optional>

namespace zorvak {

enum class LocalLoginMode {
    /// A login waits for the player to answer the dialog.
    Ask,
    SignIn,
    Cancel,
    Fail,
};

class LocalStoreLogin final : public StoreLoginService {
public:
    static constexpr const char* kAccountFileName = "local_store_account.txt";
    /// What the dialog and the login button say, so that nobody takes it for a real store.
    static constexpr const char* kNotice = "本地登录：不连接任何商店，帐号只记在这台电脑上";
    static constexpr const char* kDefaultNickname = "本地玩家";

    /// An empty path keeps the account in memory only.
    explicit LocalStoreLogin(std::filesystem::path accountFile = {});

    void initialise(const StoreLoginConfig& config) override;
    std::shared_ptr<LoginRequest> currentAccount() override;
    std::shared_ptr<LoginRequest> login(const std::vector<std::string>& scopes) override;
    void logout() override;
    std::string displayName() const override { return "本地商店"; }
    std::string shortName() const override { return "本地"; }

    void setMode(LocalLoginMode mode) { mode_ = mode; }
    /// Makes the next account checks fail, as a broken service would.
    void setCheckFails(bool fails) { checkFails_ = fails; }
    bool initialised() const { return initialised_; }

    /// The login the dialog is showing, or null.
    const std::shared_ptr<LoginRequest>& pendingLogin() const { return pending_; }
    /// The player's answer to the dialog: sign in under a nickname, or cancel.
    void signIn(const std::string& nickname = kDefaultNickname);
    void cancel();

    bool hasAccount() const;

private:
    void remember(const StoreAccount& account);
    std::optional<StoreAccount> remembered() const;
    LoginAnswer signedIn(const std::string& nickname);

    std::filesystem::path accountFile_;
    std::optional<StoreAccount> inMemory_;
    LocalLoginMode mode_ = LocalLoginMode::Ask;
    bool checkFails_ = false;
    bool initialised_ = false;
    std::shared_ptr<LoginRequest> pending_;
};

} // namespace zorvak
