/*
 * Passes typed codes to redeemCode and checks the answer and what changes in the record. A code
 * may be built in, confirmed by the server callback, or equal to the developer's code given as the
 * last argument.
 */
#include "game/menu/redeem/redeem_codes.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

constexpr std::string_view kDeveloperCode = "demo31724";

// The defaults equal a new record's gold, diamonds and progress, so a row names only what its code
// changes.
struct RedeemCase {
    const char* typed;
    std::optional<bool> server;
    bool redeemed;
    const char* toast;
    int gold = 1000;
    int diamond = 1000;
    int progress = 0;
};

TEST(RedeemCodes, EachCodeGetsItsAnswer)
{
    // Spaces around a code are dropped, the wide U+3000 included. A server that says no and one
    // that gives no answer lead to the same toast.
    const std::vector<RedeemCase> cases = {
        {.typed = " \u3000青松明月 ", .redeemed = true, .toast = "金币 +10000", .gold = 11000},
        {.typed = "金秋硕果", .redeemed = true, .toast = "钻石 +200", .diamond = 1200},
        {.typed = "K7Q2", .server = true, .redeemed = true, .toast = "钻石+100", .diamond = 1100},
        {.typed = "K7Q2", .server = false, .redeemed = false, .toast = "无效兑换码"},
        {.typed = "K7Q2", .server = std::nullopt, .redeemed = false, .toast = "无效兑换码"},
        {.typed = "春风十里", .redeemed = false, .toast = "无效兑换码"},
        {.typed = "", .redeemed = false, .toast = "无效兑换码"},
        {.typed = "demo31724", .redeemed = true, .toast = "", .progress = 40},
    };
    for (const RedeemCase& row : cases) {
        PlayerData record;
        const RedeemOutcome outcome = redeemCode(
            row.typed, record, [&row](std::string_view) { return row.server; }, kDeveloperCode);
        EXPECT_EQ(outcome.redeemed, row.redeemed) << row.typed;
        EXPECT_EQ(outcome.toast, row.toast) << row.typed;
        EXPECT_EQ(record.gold, row.gold) << row.typed;
        EXPECT_EQ(record.diamond, row.diamond) << row.typed;
        EXPECT_EQ(record.playerCampStageData.普通关卡通关进度, row.progress) << row.typed;
    }
}

TEST(RedeemCodes, ACodeIsUsedOnceAndAUsedServerCodeAsksNoServer)
{
    PlayerData record;
    int asked = 0;
    const ServerCodeCheck server = [&asked](std::string_view) -> std::optional<bool> {
        ++asked;
        return true;
    };
    EXPECT_TRUE(redeemCode("K7Q2", record, server, kDeveloperCode).redeemed);
    EXPECT_TRUE(redeemCode("白云深处", record, server, kDeveloperCode).redeemed);
    const PlayerData afterFirst = record;
    EXPECT_EQ(redeemCode("K7Q2", record, server, kDeveloperCode).toast, "兑换码已使用!");
    EXPECT_EQ(redeemCode(" 白云深处", record, server, kDeveloperCode).toast, "兑换码已使用!");
    // One question for four attempts: the built-in code was not put to the server, and the used
    // one was refused before it could be.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(record, afterFirst);
    EXPECT_EQ(record.useDuiHuanMas, (std::vector<std::string>{"K7Q2", "白云深处"}));
    // The developer's code is never used up, and without the setting it is no code at all.
    EXPECT_TRUE(redeemCode("demo31724", record, server, kDeveloperCode).redeemed);
    EXPECT_TRUE(redeemCode("demo31724", record, server, kDeveloperCode).redeemed);
    // The server here says yes to whatever it is asked, so the refusal shows that this text was
    // not redeemed on the server's word.
    EXPECT_EQ(redeemCode("demo31724", record, server, "").toast, "无效兑换码");
    EXPECT_EQ(record.useDuiHuanMas.size(), 2u);
}

} // namespace
} // namespace zorvak
