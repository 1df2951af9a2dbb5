/*
 * Runs the rename and code-redeeming rules on a record held by the fixture, with lambdas in place
 * of moderation and the server's code check. A call may change the record's name, gold, score or
 * list of used codes, and it answers an outcome whose toast and flags tell what happened. Some
 * lambdas log what they were asked, which shows whether a local check settled the matter first.
 * The record carries over from call to call within a test, and that is how the pay-once rules are
 * checked.
 */
#include "game/core/core_fixture.h"
#include "game/menu/account/account_rules.h"

#include <vector>

namespace zorvak {
namespace {

class AccountRulesTest : public CoreTest {
protected:
    AccountRulesTest()
    {
        // The totals expected below build on these values, for example 70 gold after the 50 rename
        // bonus and 1400 score after two payments of 200.
        record.name = "玩家";
        record.gold = 20;
        record.score = 1000;
    }

    /// A moderation that answers `verdict` and remembers what it was asked.
    NameScreen screenSaying(CensorVerdict verdict)
    {
        // The verdict is captured by value because the parameter is gone once this function
        // returns. The text is copied into a string because the view need not outlive the call.
        return [this, verdict](std::string_view text) {
            screened.emplace_back(text);
            return verdict;
        };
    }

    // Each test gets a new fixture, so the record and the log start fresh every time.
    PlayerData record;
    std::vector<std::string> screened;
};

TEST_F(AccountRulesTest, ARenameChecksLengthBeforeModerationAndPaysOnlyTheFirstTime)
{
    // Twenty characters are the longest name accepted; the 21 typed next are refused without
    // asking moderation.
    const std::string twenty(20, 'a');
    AccountOutcome outcome = renamePlayer(record, twenty + "b", screenSaying(CensorVerdict::Passed));
    EXPECT_EQ(outcome.toast, "名称过长");
    EXPECT_TRUE(screened.empty());
    EXPECT_FALSE(outcome.changed);

    // 22 characters are typed, but the length check sees the 20 left after trimming.
    outcome = renamePlayer(record, " " + twenty + " ", screenSaying(CensorVerdict::Passed));
    EXPECT_TRUE(outcome.renamed);
    EXPECT_EQ(outcome.toast, "获得金币 50");
    EXPECT_EQ(screened, std::vector<std::string>{twenty});
    // Tested trimmed, kept as typed.
    EXPECT_EQ(record.name, " " + twenty + " ");
    EXPECT_EQ(record.gold, 70);
    // The flag reads true once the bonus has been paid, and the second rename, which starts with
    // it true, pays nothing.
    EXPECT_TRUE(record.guideInfo.isFirstRename);

    outcome = renamePlayer(record, "第二个名字", screenSaying(CensorVerdict::Passed));
    EXPECT_TRUE(outcome.renamed);
    EXPECT_TRUE(outcome.toast.empty());
    EXPECT_EQ(record.gold, 70);
}

TEST_F(AccountRulesTest, ARefusedFailedOrBlankNameChangesNothing)
{
    struct Case {
        const char* typed;
        CensorVerdict verdict;
        const char* toast;
    };
    const Case cases[] = {
        {"大笨蛋", CensorVerdict::Refused, "名称不合规, 请修改!"},
        {"好名字", CensorVerdict::Failed, ""},
        {"   ", CensorVerdict::Passed, ""},
    };
    for (const Case& c : cases) {
        // Copied anew for each case, so a failure in one case does not spill into the comparison
        // of the next.
        const PlayerData before = record;
        const AccountOutcome outcome = renamePlayer(record, c.typed, screenSaying(c.verdict));
        EXPECT_EQ(outcome.toast, c.toast) << c.typed;
        EXPECT_FALSE(outcome.changed) << c.typed;
        // Comparing the written form covers whatever the record saves, not just the name and the
        // gold.
        EXPECT_EQ(writeRecord(record), writeRecord(before)) << c.typed;
    }
}

TEST_F(AccountRulesTest, TheRenameCodePaysEveryTimeAndRenamesNothing)
{
    for (int i = 0; i < 2; ++i) {
        // The code is typed into the name field and recognised despite the spaces, before
        // moderation is asked. Two uses pay 100 each: 20 + 200 = 220.
        const AccountOutcome outcome = renamePlayer(record, " 725银叶 ", screenSaying(CensorVerdict::Passed));
        EXPECT_TRUE(outcome.changed);
        EXPECT_FALSE(outcome.renamed);
    }
    EXPECT_EQ(record.gold, 220);
    EXPECT_EQ(record.name, "玩家");
    EXPECT_TRUE(screened.empty());
}

TEST_F(AccountRulesTest, ServerCodesPayByTheirLastLetterOnceEach)
{
    std::vector<std::string> asked;
    const CodeCheck accepts = [&asked](std::string_view code) {
        asked.emplace_back(code);
        return std::optional<bool>(true);
    };
    // The server is asked for the trimmed code, and the final B decides the amount of 200.
    AccountOutcome outcome = redeemCode(record, "  K2024B ", accepts);
    EXPECT_EQ(outcome.toast, "获得金币 200");
    EXPECT_EQ(asked, std::vector<std::string>{"K2024B"});
    EXPECT_EQ(record.gold, 220);
    // The repeat is answered from the record's list of used codes, so the server is not asked
    // again and the log stays at one entry.
    EXPECT_EQ(redeemCode(record, "K2024B", accepts).toast, "兑换码已使用!");
    EXPECT_EQ(asked.size(), 1U);
    EXPECT_EQ(record.gold, 220);

    EXPECT_EQ(serverCodeGold("K1A"), 100);
    EXPECT_EQ(serverCodeGold("K1C"), 300);
    // A last letter without its own amount falls back to 100, the same as A.
    EXPECT_EQ(serverCodeGold("K1D"), 100);
}

TEST_F(AccountRulesTest, ARefusedOrUnansweredServerCodeIsNotRecorded)
{
    const CodeCheck refuses = [](std::string_view) { return std::optional<bool>(false); };
    // An empty optional means that no answer came. It gives the same toast as a refusal, and since
    // nothing is recorded the player can try the code again.
    const CodeCheck silent = [](std::string_view) { return std::optional<bool>(); };
    EXPECT_EQ(redeemCode(record, "K9A", refuses).toast, "无效兑换码");
    EXPECT_EQ(redeemCode(record, "K9A", silent).toast, "无效兑换码");
    EXPECT_TRUE(record.useDuiHuanMas.empty());
    EXPECT_EQ(record.gold, 20);
}

TEST_F(AccountRulesTest, BuiltInCodes)
{
    const CodeCheck never = [](std::string_view) -> std::optional<bool> {
        ADD_FAILURE() << "a built-in code went to the server";
        return std::nullopt;
    };
    // The score code is never recorded and pays each time; the gift codes pay once.
    EXPECT_TRUE(redeemCode(record, "晨光积木517", never).clearField);
    redeemCode(record, "晨光积木517", never);
    EXPECT_EQ(record.score, 1400);
    EXPECT_EQ(redeemCode(record, "远山听雨声", never).toast, "获得金币 88");
    EXPECT_FALSE(redeemCode(record, "整理花园Kite", never).toast.empty());
    EXPECT_EQ(redeemCode(record, "远山听雨声", never).toast, "兑换码已使用!");
    // An unknown code can be refused without the server too: had it been sent, the check above
    // would have failed the test.
    EXPECT_EQ(redeemCode(record, "别的", never).toast, "无效兑换码");
    EXPECT_EQ(record.gold, 20 + 88 + 88);
    EXPECT_EQ(record.useDuiHuanMas, (std::vector<std::string>{"远山听雨声", "整理花园Kite"}));
}

TEST_F(AccountRulesTest, TheDeveloperCodesAreSettings)
{
    // The setting replaces the score code rather than adding one: the usual code turns invalid,
    // and the new one pays 200 on top of 1000.
    testSettings.set(setting_key::kScoreCode, "新分数码");
    const CodeCheck never = [](std::string_view) { return std::optional<bool>(); };
    EXPECT_EQ(redeemCode(record, "晨光积木517", never).toast, "无效兑换码");
    redeemCode(record, "新分数码", never);
    EXPECT_EQ(record.score, 1200);
}

TEST_F(AccountRulesTest, AnEmptiedDeveloperCodeSettingPaysNothingForABlankField)
{
    testSettings.set(setting_key::kScoreCode, "");
    testSettings.set(setting_key::kRenameGoldCode, "");
    const CodeCheck never = [](std::string_view) { return std::optional<bool>(); };
    // Both entry points are tried because each has its own code setting; neither may move the
    // score from 1000 or the gold from 20.
    EXPECT_EQ(redeemCode(record, "  ", never).toast, "无效兑换码");
    EXPECT_FALSE(renamePlayer(record, " ", screenSaying(CensorVerdict::Passed)).changed);
    EXPECT_EQ(record.score, 1000);
    EXPECT_EQ(record.gold, 20);
}

} // namespace
} // namespace zorvak
