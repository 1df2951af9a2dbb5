/*
 * Decides what a typed name or code does to the player record and describes the result in an
 * AccountOutcome, without saving or showing anything. Both entry points trim the text and then run
 * their tests in a fixed order, where the first that applies returns. An outcome without `changed`
 * means the record was left as it was.
 */
#include "game/menu/account/account_rules.h"

#include "game/core/game_settings.h"
#include "game/menu/account/typed_text.h"
#include "platform/utf8.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvak {
namespace {

constexpr char kServerCodeMark = 'K';

bool isUsed(const PlayerData& record, std::string_view code)
{
    return std::find(record.useDuiHuanMas.begin(), record.useDuiHuanMas.end(), code) != record.useDuiHuanMas.end();
}

/// Every change of gold refreshes the name line, so the gold on show is never stale.
AccountOutcome payGold(PlayerData& record, const std::string& code, int gold)
{
    // The three ways to redeem a code for gold end here, and this entry is what isUsed finds the
    // next time.
    record.useDuiHuanMas.push_back(code);
    record.gold += gold;
    return {.changed = true, .toast = fmt::format("获得金币 {}", gold), .clearField = true, .refreshName = true};
}

/// A developer's code of the settings; a setting left empty turns its code off, so a blank field never pays.
bool isDeveloperCode(const std::string& typed, const char* setting)
{
    const std::string code = gameSetting(setting);
    return !code.empty() && typed == code;
}

} // namespace

int serverCodeGold(std::string_view code)
{
    // The letter must be a capital: a code ending in B gives 200, one ending in b falls through to
    // 100, as does an empty code.
    if (code.ends_with('B'))
        return 200;
    if (code.ends_with('C'))
        return 300;
    return 100;
}

AccountOutcome renamePlayer(PlayerData& record, std::string_view typed, const NameScreen& screen)
{
    const std::string name = trimTyped(typed);
    // Tested before length and screening, so this code pays without becoming the player's name.
    if (isDeveloperCode(name, setting_key::kRenameGoldCode)) {
        record.gold += account::kRenameCodeGold;
        return {.changed = true, .refreshName = true};
    }
    // Length counts UTF-16 units, not bytes: twenty Chinese characters of one unit each just pass,
    // while a character outside the basic plane, such as most emoji, counts as two.
    if (utf16Length(name) > static_cast<std::size_t>(account::kNameLimit))
        return {.toast = std::string(account::kNameTooLong)};
    switch (screen(name)) {
    case CensorVerdict::Refused:
        return {.toast = std::string(TextCensorManage::kRefusedToast)};
    // A screening that failed gives no verdict, so the old name stays and no toast appears.
    case CensorVerdict::Failed:
        return {};
    case CensorVerdict::Passed:
        break;
    }
    if (name.empty())
        return {};
    AccountOutcome outcome{.changed = true, .refreshName = true, .renamed = true};
    // The name is kept as typed; only the tests above look at it trimmed.
    record.name = std::string(typed);
    // The flag means that the reward has been paid; setting it together with the gold limits the
    // 50 to one rename.
    if (!record.guideInfo.isFirstRename) {
        record.guideInfo.isFirstRename = true;
        record.gold += account::kFirstRenameGold;
        outcome.toast = fmt::format("获得金币 {}", account::kFirstRenameGold);
    }
    return outcome;
}

AccountOutcome redeemCode(PlayerData& record, std::string_view typed, const CodeCheck& check)
{
    const std::string code = trimTyped(typed);
    // Standing first, this answers a used code without asking the server.
    if (isUsed(record, code))
        return {.toast = std::string(account::kCodeUsed)};
    if (isDeveloperCode(code, setting_key::kScoreCode)) {
        record.score += account::kScoreCodePoints;
        return {.changed = true, .clearField = true, .refreshName = true};
    }
    if (!code.empty() && code.front() == kServerCodeMark) {
        // A refusal and a missing answer are treated alike. Neither records the code, so it can be
        // tried again after a lost connection.
        if (check(code) != std::optional<bool>(true))
            return {.toast = std::string(account::kCodeInvalid)};
        return payGold(record, code, serverCodeGold(code));
    }
    if (code == account::kGiftCode1)
        return payGold(record, code, account::kGiftCodeGold);
    if (code == account::kGiftCode2)
        return payGold(record, code, account::kGiftCodeGold);
    return {.toast = std::string(account::kCodeInvalid)};
}

} // namespace zorvak
