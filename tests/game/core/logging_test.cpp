/*
 * Checks what reaches the console and the log file, how the random helpers treat empty input, and
 * what a settings dump may show. Console tests read their lines through a sink that ConsoleLines
 * installs, and the file test fixes the time with a virtual clock. Both are global hooks pointing
 * at local objects, so they must be handed back before those objects end.
 */
#include "core_fixture.h"
#include "game/core/catalogue/card_catalogue.h"
#include "game/core/log/custom_logger.h"
#include "game/core/log/debug_base.h"
#include "game/core/log/random_helper.h"
#include "game/core/state/game_man.h"
#include "platform/calendar.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"

#include <map>

namespace zorvak {
namespace {

/// Catches the console lines while it lives.
class ConsoleLines {
public:
    // The level is lowered to Info because ordinary log lines would otherwise be filtered out
    // before they reach the sink.
    ConsoleLines()
    {
        setLogLevel(LogLevel::Info);
        setLogSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    // The sink holds a pointer to this object, so it has to be removed here; a line logged later
    // would write to a dead vector.
    ~ConsoleLines()
    {
        setLogSink({});
        setLogLevel(LogLevel::Warning);
    }
    std::vector<std::string> lines;
};

class LadderAD : public MonoBase {
public:
    std::string_view typeName() const override { return "LadderAD"; }
};

class GearManage : public DebugBase {
public:
    std::string_view typeName() const override { return "GearManage"; }
};

using LoggingTest = CoreTest;

TEST_F(LoggingTest, ConsoleLinesJoinClassNameColourTagAndText)
{
    ConsoleLines console;
    LadderAD ad;
    ad.P("x");
    ad.PBlue("x");
    ad.PRed("x");
    ad.PBlueBig("abc");
    // P2 is called without an object, so there is no class name to put before the space.
    MonoBase::P2("abc");
    GearManage().Logg("x");
    DebugBase::Log("plain");
    EXPECT_EQ(console.lines, (std::vector<std::string>{
                                 "LadderAD <color=#00fffbbb>x</color>",
                                 "LadderAD <color=#1e90ff>x</color>",
                                 "LadderAD <color=red>x</color>",
                                 "LadderAD <color=#1e90ff>===abc===</color>",
                                 " <color=##00BFFF>abc</color>",
                                 "GearManage \r\n x",
                                 "plain",
                             }));
}

TEST_F(LoggingTest, EveryWayToAStoredCardNamesAMissingCardAlike)
{
    GameMan& game = GameMan::Instance();
    ConsoleLines console;
    EXPECT_EQ(game.GetValue_cardModel_dic("旧卡")->CardName, "火焰冲击");
    EXPECT_EQ(findCardModel("旧卡")->CardName, "火焰冲击");
    // Each of the two lookups reports the missing card once, in the same words.
    EXPECT_EQ(console.lines, (std::vector<std::string>(2, " <color=##00BFFF>卡牌找不到 旧卡</color>")));
}

TEST_F(LoggingTest, TheFileLogAppendsStampedLines)
{
    VirtualClock clock(TimePoint{std::chrono::sys_days{std::chrono::year{2026} / 12 / 28}} + std::chrono::hours{23});
    useClock(&clock);
    CustomLogger& logger = CustomLogger::Instance();
    EXPECT_EQ(logger.logFilePath(), folder / "app_log.txt");
    logger.Log("a");
    logger.LogWarning("w");
    logger.LogError("e");
    // The virtual clock is a local variable and must not stay installed after the test.
    useClock(nullptr);
    EXPECT_EQ(readFile(folder / "app_log.txt"),
              "[2026-12-28 23:00:00] a\n[2026-12-28 23:00:00] WARNING: w\n[2026-12-28 23:00:00] ERROR: e\n");
}

TEST_F(LoggingTest, AFileLogThatCannotBeWrittenOnlyComplains)
{
    // The parent folder does not exist. The logger neither creates it nor throws.
    CustomLogger logger(folder / "no-such-folder" / "app_log.txt");
    logger.Log("lost");
    EXPECT_FALSE(std::filesystem::exists(folder / "no-such-folder"));
}

TEST_F(LoggingTest, RandomPartsAreNeverEmpty)
{
    std::map<std::string, int> seen;
    // The empty part between the bars is dropped, which leaves two choices with about 100 draws
    // each.
    for (int draw = 0; draw < 200; ++draw)
        ++seen[RandomHelper::GetRandomSplitString("a||b")];
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen["a"], 60);
    EXPECT_GT(seen["b"], 60);
    EXPECT_EQ(RandomHelper::GetRandomSplitString("|"), "");
    EXPECT_EQ(RandomHelper::GetRandomSplitString(""), "");
    EXPECT_EQ(RandomHelper::GetRandomDictKey(std::map<std::string, int>{}), std::nullopt);
    const std::map<std::string, int> one = {{"only", 1}};
    EXPECT_EQ(RandomHelper::GetRandomDictKey(one), "only");
}

TEST_F(LoggingTest, EverySecretSettingIsMaskedInTheDump)
{
    const std::string dump = testSettings.dump();
    for (const SettingInfo& info : gameSettingInfos()) {
        EXPECT_NE(dump.find(info.key), std::string::npos) << info.key;
        // An empty default is left out because searching for an empty string always succeeds and
        // would fail the check.
        if (info.secret && !info.defaultValue.empty()) {
            EXPECT_EQ(dump.find(info.defaultValue), std::string::npos) << info.key;
        }
    }
    EXPECT_EQ(gameSetting(setting_key::kAppType), "Android");
    EXPECT_FALSE(gameFlag(setting_key::kDeveloper));
    testSettings.set(setting_key::kServerAddress, "http://127.0.0.1:5080/");
    // The slash at the end of the setting is cut off.
    EXPECT_EQ(gameServerAddress(), "http://127.0.0.1:5080");
}

} // namespace
} // namespace zorvak
