#pragma once

// What the user panel's rename and redeem buttons do to the player record, apart from their widgets: each answers
// what changed and what to tell the player, and the panel saves, clears its field and refreshes the name line by
// that answer.

#include "game/core/records/player_data.h"
#include "game/menu/account/text_censor_manage.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zorvak {

namespace account {
inline constexpr int kNameLimit = 20;
inline constexpr int kFirstRenameGold = 50;
inline constexpr int kRenameCodeGold = 100;
inline constexpr int kScoreCodePoints = 200;
inline constexpr int kGiftCodeGold = 88;
inline constexpr std::string_view kGiftCode1 = "远山听雨声";
inline constexpr std::string_view kGiftCode2 = "整理花园Kite";
inline constexpr std::string_view kNameTooLong = "名称过长";
inline constexpr std::string_view kCodeUsed = "兑换码已使用!";
inline constexpr std::string_view kCodeInvalid = "无效兑换码";
} // namespace account

struct AccountOutcome {
    /// The record changed and must be saved.
    bool changed = false;
    /// The toast to show, if any.
    std::string toast;
    bool clearField = false;
    bool refreshName = false;
    /// The rename took the name: its page closes.
    bool renamed = false;
};

using NameScreen = std::function<CensorVerdict(std::string_view)>;
/// The game server's word on a code: accepted, refused, or nothing when no answer came.
using CodeCheck = std::function<std::optional<bool>(std::string_view)>;

/// The rename button with the field's text as typed.
AccountOutcome renamePlayer(PlayerData& record, std::string_view typed, const NameScreen& screen);

/// The redeem button with the field's text as typed.
AccountOutcome redeemCode(PlayerData& record, std::string_view typed, const CodeCheck& check);

/// The gold of a server code by its last letter: A 100, B 200, C 300, anything else 100.
int serverCodeGold(std::string_view code);

} // namespace zorvak
