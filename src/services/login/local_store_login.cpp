/*
 * Answers the store login calls on this machine. Account checks and the fixed modes finish their
 * request before returning, while `Ask` parks it in `pending_` until `signIn` or `cancel` answers
 * it. A successful login creates an account and passes it to `remember`, and later checks get it
 * back through `remembered`.
 */
#include "services/login/local_store_login.h"

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/machine.h"

#include <fmt/format.h>

namespace zorvak {

namespace {

std::unique_ptr<StoreLoginService>& standIn()
{
    static std::unique_ptr<StoreLoginService> local;
    return local;
}

StoreLoginService*& installed()
{
    static StoreLoginService* service = nullptr;
    return service;
}

} // namespace

StoreLoginService& storeLoginService()
{
    if (installed() != nullptr)
        return *installed();
    // Built at the first call that finds nothing installed. It stays alive while another service
    // is installed, so its mode and any waiting login are still there afterwards.
    if (!standIn())
        standIn() = std::make_unique<LocalStoreLogin>(dataFolderPath() / LocalStoreLogin::kAccountFileName);
    return *standIn();
}

void installStoreLoginService(StoreLoginService* service)
{
    installed() = service;
}

LocalStoreLogin::LocalStoreLogin(std::filesystem::path accountFile) : accountFile_(std::move(accountFile)) {}

void LocalStoreLogin::initialise(const StoreLoginConfig& config)
{
    initialised_ = true;
    logInfo("local store login initialised (region {}, logging {})", config.region, config.serviceLogging);
}

std::shared_ptr<LoginRequest> LocalStoreLogin::currentAccount()
{
    auto request = std::make_shared<LoginRequest>();
    // Tested before the account is looked up, so the check fails even when one is remembered.
    if (checkFails_) {
        request->finish({.outcome = LoginOutcome::Failed, .account = {}, .error = "本地登录服务被设为失败"});
        return request;
    }
    const std::optional<StoreAccount> account = remembered();
    if (account)
        request->finish({.outcome = LoginOutcome::SignedIn, .account = *account, .error = {}});
    else
        request->finish({.outcome = LoginOutcome::NoAccount, .account = {}, .error = {}});
    return request;
}

std::shared_ptr<LoginRequest> LocalStoreLogin::login(const std::vector<std::string>&)
{
    auto request = std::make_shared<LoginRequest>();
    switch (mode_) {
    case LocalLoginMode::SignIn:
        request->finish(signedIn(kDefaultNickname));
        break;
    case LocalLoginMode::Cancel:
        request->finish({.outcome = LoginOutcome::Cancelled, .account = {}, .error = {}});
        break;
    case LocalLoginMode::Fail:
        request->finish({.outcome = LoginOutcome::Failed, .account = {}, .error = "本地登录被设为失败"});
        break;
    case LocalLoginMode::Ask:
        // Only one login can wait. A second one cancels the first, whose caller would otherwise
        // wait for an answer that never comes.
        if (pending_)
            pending_->finish({.outcome = LoginOutcome::Cancelled, .account = {}, .error = {}});
        // The caller holds the same request, so finishing it here later is what the caller sees.
        pending_ = request;
        break;
    }
    return request;
}

void LocalStoreLogin::signIn(const std::string& nickname)
{
    // With no login waiting the answer is dropped, and no account is made or stored.
    if (!pending_)
        return;
    pending_->finish(signedIn(nickname));
    pending_.reset();
}

void LocalStoreLogin::cancel()
{
    if (!pending_)
        return;
    pending_->finish({.outcome = LoginOutcome::Cancelled, .account = {}, .error = {}});
    pending_.reset();
}

void LocalStoreLogin::logout()
{
    inMemory_.reset();
    if (!accountFile_.empty()) {
        // The error code keeps a file that cannot be deleted from throwing out of the logout.
        std::error_code ignored;
        std::filesystem::remove(accountFile_, ignored);
    }
}

bool LocalStoreLogin::hasAccount() const
{
    return remembered().has_value();
}

// Every sign-in gets a fresh id, so the same nickname used twice gives two different accounts, the
// later one replacing the earlier.
LoginAnswer LocalStoreLogin::signedIn(const std::string& nickname)
{
    const StoreAccount account{.nickname = nickname, .unionId = newGuidText()};
    remember(account);
    return {.outcome = LoginOutcome::SignedIn, .account = account, .error = {}};
}

void LocalStoreLogin::remember(const StoreAccount& account)
{
    inMemory_ = account;
    // The nickname stands on the first line and the id on the second, the layout that `remembered`
    // takes apart.
    if (!accountFile_.empty())
        writeFileAtomically(accountFile_, fmt::format("{}\n{}\n", account.nickname, account.unionId));
}

std::optional<StoreAccount> LocalStoreLogin::remembered() const
{
    // The copy in memory counts only when there is no path. Otherwise the file decides, so
    // deleting it signs the player out even while the game runs.
    if (accountFile_.empty())
        return inMemory_;
    const std::optional<std::string> text = readFile(accountFile_);
    if (!text)
        return std::nullopt;
    const std::size_t lineEnd = text->find('\n');
    // A file without a line break, or with an empty first line, counts as no account.
    if (lineEnd == std::string::npos || lineEnd == 0)
        return std::nullopt;
    std::string unionId = text->substr(lineEnd + 1);
    // Drops the line ending that `remember` wrote: "abc", a break, "123" and a break give nickname
    // "abc" and id "123".
    while (!unionId.empty() && (unionId.back() == '\n' || unionId.back() == '\r'))
        unionId.pop_back();
    return StoreAccount{.nickname = text->substr(0, lineEnd), .unionId = unionId};
}

} // namespace zorvak
