/*
 * A small table of declared settings is filled from text, then from overrides, and read through
 * typed getters. Later sources replace earlier ones, and problems come back as issues for the
 * caller, not as exceptions. Values are kept as text, so a wrong type shows only when a getter
 * asks for it.
 */
#include "platform/files.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/temporary_folder.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

class SettingsTest : public testing::Test {
protected:
    Settings settings{{
        {.key = "server.host", .defaultValue = "", .description = "Game server host; empty starts a local one."},
        {.key = "server.port", .defaultValue = "8080", .description = "Game server port."},
        {.key = "ads.cooldown", .defaultValue = "3.0", .description = "Minutes between two ads."},
        {.key = "ads.enabled", .defaultValue = "true", .description = "Whether ads are offered."},
        {.key = "accounts.passphrase", .defaultValue = "default", .description = "Pass phrase.", .secret = true},
    }};
};

TEST_F(SettingsTest, FileThenCommandLineWithTypedGetters)
{
    // The text mixes a comment, a blank line, spaces around the key and value, and a carriage
    // return before one line end; none of these may end up in a value.
    const auto issues = settings.loadText(
        "# a comment\n\n server.port = 9000 \nads.cooldown=1E-05\r\nads.enabled = off\n", "settings.txt");
    EXPECT_TRUE(issues.empty());
    // An override returns something truthy only when there is a problem, so false means it was
    // accepted. It replaces the 9000 just loaded with 9100.
    EXPECT_FALSE(settings.applyOverride("server.port=9100"));
    EXPECT_EQ(settings.integer("server.port", 0), 9100);
    EXPECT_EQ(settings.number("ads.cooldown", 0), 1e-5f);
    EXPECT_FALSE(settings.flag("ads.enabled", true));
    EXPECT_EQ(settings.text("server.host", "unused"), "") << "a declared default wins over the fallback";
    EXPECT_EQ(settings.text("undeclared", "fallback"), "fallback");
}

TEST_F(SettingsTest, UnknownAndMalformedLinesAreReportedWithTheirPlace)
{
    const auto issues =
        settings.loadText("sever.port = 1\nno equals sign\n = value\nserver.port = 2\n", "settings.txt");
    ASSERT_EQ(issues.size(), 3u);
    EXPECT_EQ(issues[0].text(), "settings.txt:1: unknown setting \"sever.port\"");
    EXPECT_EQ(issues[1].text(), "settings.txt:2: expected key = value");
    EXPECT_EQ(issues[2].text(), "settings.txt:3: the key before \"=\" is empty");
    // The fourth line is still applied after three bad ones: an issue skips its own line and
    // doesn't stop the load.
    EXPECT_EQ(settings.integer("server.port", 0), 2);
    ASSERT_TRUE(settings.applyOverride("nonsense"));
}

TEST_F(SettingsTest, AValueOfTheWrongTypeFallsBack)
{
    settings.set("server.port", "eighty");
    // The fallback is the caller's 80, not the declared default 8080, because the key does hold a
    // value, only an unreadable one.
    EXPECT_EQ(settings.integer("server.port", 80), 80);
    settings.set("ads.enabled", "maybe");
    EXPECT_TRUE(settings.flag("ads.enabled", true));
}

TEST_F(SettingsTest, SecretsNeverReachTheLogOrTheDump)
{
    std::string logged;
    setLogSink([&](LogLevel, std::string_view line) { logged += line; });
    ASSERT_FALSE(settings.applyOverride("accounts.passphrase=hunter2"));
    EXPECT_EQ(settings.text("accounts.passphrase"), "hunter2");
    // Reading the secret as an integer fails, and whatever is logged about that must not quote the
    // value.
    EXPECT_EQ(settings.integer("accounts.passphrase", 5), 5);
    // Without an equals sign the whole line is malformed, so the issue text must not repeat the
    // line, which holds the secret.
    const auto issue = settings.loadText("accounts.passphrase hunter2\n", "settings.txt");
    setLogSink({});

    const std::string dump = settings.dump();
    EXPECT_NE(dump.find("accounts.passphrase = ********"), std::string::npos) << dump;
    EXPECT_NE(dump.find("server.port = 8080"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("hunter2"), std::string::npos);
    EXPECT_EQ(logged.find("hunter2"), std::string::npos) << logged;
    // Makes the search above meaningful: it would also pass if nothing had been logged.
    EXPECT_FALSE(logged.empty());
    ASSERT_EQ(issue.size(), 1u);
    EXPECT_EQ(issue[0].text().find("hunter2"), std::string::npos);
}

TEST_F(SettingsTest, TheDocumentedFileReadsBackAsTheDefaults)
{
    const std::string file = settings.documentedFile();
    // Settings are written commented out, so loading the file changes nothing and the two dumps
    // below must match.
    EXPECT_NE(file.find("# Game server port.\n# server.port = 8080\n"), std::string::npos) << file;
    Settings fresh = settings;
    EXPECT_TRUE(fresh.loadText(file, "settings.txt").empty());
    EXPECT_EQ(fresh.dump(), settings.dump());

    const TemporaryFolder folder;
    const auto path = folder / Settings::kFileName;
    ASSERT_TRUE(writeFileAtomically(path, "server.port = 1\n"));
    // An existing file counts as success and is left alone; only after its removal is the
    // documented text written.
    EXPECT_TRUE(settings.createDocumentedFile(path));
    EXPECT_EQ(readFile(path), "server.port = 1\n") << "a player's own file is never replaced";
    std::filesystem::remove(path);
    EXPECT_TRUE(settings.createDocumentedFile(path));
    EXPECT_EQ(readFile(path), file);
}

} // namespace
} // namespace zorvak
