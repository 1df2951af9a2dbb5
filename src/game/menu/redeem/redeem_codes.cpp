/*
 * Decides what a typed code is worth and applies it straight to the record. redeemCode trims the
 * text, then tries the used list, the built-in table, the developer's code and the server in that
 * order, and the first match settles the outcome. The change is made in memory here; saving is
 * left to the caller.
 */
#include "game/menu/redeem/redeem_codes.h"

#include "platform/log.h"

#include <algorithm>
#include <array>

namespace zorvak {

namespace {

constexpr int kDeveloperProgress = 40;
constexpr int kServerCodeDiamonds = 100;
constexpr std::string_view kServerCodeMark = "K";
constexpr std::string_view kIdeographicSpace = "\u3000";
constexpr std::string_view kAsciiSpace = " \t\r\n\v\f";

enum class Currency { Gold, Diamond };

struct BuiltInCode {
    std::string_view code;
    Currency currency;
    int amount;
    std::string_view toast;
};

constexpr std::array<BuiltInCode, 4> builtInCodes = {{
    {.code = "青松明月", .currency = Currency::Gold, .amount = 10000, .toast = "金币 +10000"},
    {.code = "春风细雨", .currency = Currency::Gold, .amount = 10000, .toast = "金币 +10000"},
    {.code = "白云深处", .currency = Currency::Diamond, .amount = 100, .toast = "钻石 +100"},
    {.code = "金秋硕果", .currency = Currency::Diamond, .amount = 200, .toast = "钻石 +200"},
}};

bool startsWithSpace(std::string_view text)
{
    // The ideographic space takes three bytes in UTF-8 and needs a whole-string test; the empty
    // check keeps front() off an empty view.
    return text.starts_with(kIdeographicSpace) || (!text.empty() && kAsciiSpace.find(text.front()) != kAsciiSpace.npos);
}

bool endsWithSpace(std::string_view text)
{
    return text.ends_with(kIdeographicSpace) || (!text.empty() && kAsciiSpace.find(text.back()) != kAsciiSpace.npos);
}

} // namespace

std::string trimmedCode(std::string_view typed)
{
    // Cuts one space per pass, by its own byte length: an ideographic space and a blank before
    // "K12" cost 3 bytes, then 1. Text made of spaces alone ends up empty, which stops both loops.
    while (startsWithSpace(typed))
        typed.remove_prefix(typed.starts_with(kIdeographicSpace) ? kIdeographicSpace.size() : 1);
    while (endsWithSpace(typed))
        typed.remove_suffix(typed.ends_with(kIdeographicSpace) ? kIdeographicSpace.size() : 1);
    return std::string(typed);
}

RedeemOutcome redeemCode(std::string_view typed, PlayerData& record, const ServerCodeCheck& checkServer,
                         std::string_view developerCode)
{
    const std::string code = trimmedCode(typed);
    // Not the code itself: what was typed may be one of the secret codes.
    logInfo("ok~~~~~~ a code of {} bytes", code.size());
    auto& used = record.useDuiHuanMas;
    if (std::ranges::find(used, code) != used.end())
        return {.toast = redeem_text::kUsed};
    const auto builtIn = std::ranges::find(builtInCodes, std::string_view(code), &BuiltInCode::code);
    if (builtIn != builtInCodes.end()) {
        used.push_back(code);
        (builtIn->currency == Currency::Gold ? record.gold : record.diamond) += builtIn->amount;
        return {.redeemed = true, .toast = std::string(builtIn->toast)};
    }
    // Without the empty check, an unset developer code would match an empty field.
    if (!developerCode.empty() && code == developerCode) {
        record.playerCampStageData.普通关卡通关进度 = kDeveloperProgress;
        return {.redeemed = true};
    }
    if (code.starts_with(kServerCodeMark)) {
        // No checker, no answer and a plain no all end as invalid, and the code stays out of the
        // used list, so it can be tried again later.
        const std::optional<bool> valid = checkServer ? checkServer(code) : std::nullopt;
        if (!valid.value_or(false))
            return {.toast = redeem_text::kInvalid};
        used.push_back(code);
        record.diamond += kServerCodeDiamonds;
        return {.redeemed = true, .toast = "钻石+100"};
    }
    return {.toast = redeem_text::kInvalid};
}

} // namespace zorvak
