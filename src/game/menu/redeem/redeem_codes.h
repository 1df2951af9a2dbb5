#pragma once

// The redeem codes of the hub. A code is used once per player: a few built-in ones give gold or diamonds, codes that
// begin with "K" give 100 diamonds once the game server confirms them, and the developer's code (a setting) sets the
// campaign progress, as often as it is typed. The used-code check comes first, so a used "K" code asks no server.

#include "game/core/records/player_data.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zorvak {

namespace redeem_text {
inline constexpr const char* kUsed = "兑换码已使用!";
inline constexpr const char* kInvalid = "无效兑换码";
} // namespace redeem_text

struct RedeemOutcome {
    /// The record changed and must be saved.
    bool redeemed = false;
    /// What the toast says; empty for none.
    std::string toast;
};

/// Asks the game server about a "K" code: true or false, or nothing when no answer came.
using ServerCodeCheck = std::function<std::optional<bool>(std::string_view code)>;

/// The typed text without white space at either end, the ideographic space included.
std::string trimmedCode(std::string_view typed);

RedeemOutcome redeemCode(std::string_view typed, PlayerData& record, const ServerCodeCheck& checkServer,
                         std::string_view developerCode);

} // namespace zorvak
