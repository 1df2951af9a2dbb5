/*
 * Checks the account files on disk and how a PC start uses them. userList.txt ties each account
 * name to a generated record file, CurrentUser.txt holds the chosen name, and the record file
 * holds the enciphered player data. The earlier tests drive BinaryFileDataStorage directly. The
 * last two go through the loader and GameMan, where currentAccountName decides which profile
 * UpdatePlayer writes to.
 */
#include "core_fixture.h"
#include "game/core/accounts/binary_file_data_storage.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/json_record.h"
#include "platform/log.h"

namespace zorvak {
namespace {

class AccountsTest : public CoreTest {
protected:
    PlayerData named(const std::string& name)
    {
        PlayerData data;
        data.name = name;
        return data;
    }
    // The marker tells a missing list from an empty one.
    std::string list() { return readFile(folder / "userList.txt").value_or("<none>"); }
};

TEST_F(AccountsTest, TheFirstStartMakesTheDefaultAccount)
{
    const BinaryFileDataStorage storage(folder.path());
    // The folder starts out empty, so this read is also what creates the account, its list line
    // and its record.
    EXPECT_EQ(storage.LoadCurrentUser(), "玩家");
    EXPECT_EQ(readFile(folder / "CurrentUser.txt"), "玩家");
    const std::optional<std::string> fileName = storage.GetFileNameFromUserList("玩家");
    ASSERT_TRUE(fileName);
    // A saved account is one line of name, comma and file name, ended by a plain line feed.
    EXPECT_EQ(list(), "玩家," + *fileName + "\n");
    // The generated part has 36 characters and the ending .dat has four.
    EXPECT_EQ(fileName->size(), 36u + 4u);
    EXPECT_TRUE(fileName->ends_with(".dat"));
    const PlayerData loaded = storage.LoadPlayerData("玩家");
    EXPECT_EQ(loaded.score, 1000);
    EXPECT_EQ(loaded.gold, 50);
    EXPECT_EQ(storage.LoadCurrentUser(), "玩家") << "a second start reads the file";
}

TEST_F(AccountsTest, RecordFilesAreTheCipherOfTheRecordUnderTheZeroIv)
{
    const BinaryFileDataStorage storage(folder.path());
    PlayerData data = named("甲");
    data.gold = 321;
    ASSERT_TRUE(storage.SavePlayerData(data));
    const auto path = storage.recordPath(*storage.GetFileNameFromUserList("甲"));
    const auto cipher = readFile(path);
    ASSERT_TRUE(cipher);
    // The expected bytes are computed here from the record text and the account key, so a change
    // to the record format, the key derivation or the cipher shows up as a failure.
    EXPECT_EQ(toBytes(*cipher), aesEncrypt(toBytes(writeRecord(data)), accountKey("Rv2Hn8Lq3Bz91!640")));
    EXPECT_EQ(storage.LoadPlayerData("甲"), data);
    // Updating overwrites the file of an account that exists, whereas SavePlayerData makes a new
    // account and refuses a name already in the list.
    storage.UpdatePlayerData(data);
    EXPECT_EQ(readFile(path), cipher) << "the same record gives the same cipher text";
}

TEST_F(AccountsTest, AccountsAreRefusedBeyondThreeTwiceOrWithListBreakingNames)
{
    const BinaryFileDataStorage storage(folder.path());
    for (const char* name : {"a", "b"})
        ASSERT_TRUE(storage.SavePlayerData(named(name)));
    // Only two of the three places are taken at this point, so these refusals come from the names
    // and not from the limit.
    EXPECT_FALSE(storage.SavePlayerData(named("a")));
    // A comma separates the name from the file name and a line break separates accounts, so a name
    // holding either would be read back as something else. The next name would even add a second
    // line.
    EXPECT_FALSE(storage.SavePlayerData(named("x,y")));
    EXPECT_FALSE(storage.SavePlayerData(named("x\nevil,../../etc")));
    ASSERT_TRUE(storage.SavePlayerData(named("c")));
    // Kept to show that a refused save leaves the list untouched, with no half-made entry.
    const std::string before = list();
    EXPECT_FALSE(storage.SavePlayerData(named("d")));
    EXPECT_EQ(list(), before);
    EXPECT_EQ(storage.GetAllPlayerNames(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(AccountsTest, OnlyLinesOfANameAndAPlainFileNameCount)
{
    const BinaryFileDataStorage storage(folder.path());
    // The first line has three fields, and the next two give file names with a path in them. Only
    // the last has the right form, and it counts although no f.dat exists.
    ASSERT_TRUE(
        writeFileAtomically(folder / "userList.txt", "x,y,z\nevil,../outside.dat\nworse,..\\x.dat\nok,f.dat\n"));
    EXPECT_EQ(storage.GetAllPlayerNames(), (std::vector<std::string>{"ok"}));
    EXPECT_EQ(storage.GetFileNameFromUserList("evil"), std::nullopt);
    // "ok", "p" and "q" make three accounts. If the rejected lines counted too, the list would
    // already be full.
    ASSERT_TRUE(storage.SavePlayerData(named("p")));
    ASSERT_TRUE(storage.SavePlayerData(named("q"))) << "lines that do not count do not fill the three places";
}

TEST_F(AccountsTest, RenamingKeepsTheFileNameAndJoinsLinesWithCrLf)
{
    const BinaryFileDataStorage storage(folder.path());
    ASSERT_TRUE(storage.SavePlayerData(named("a")));
    ASSERT_TRUE(storage.SavePlayerData(named("b")));
    const std::string fileA = *storage.GetFileNameFromUserList("a");
    const std::string fileB = *storage.GetFileNameFromUserList("b");
    // A new name has to meet the same rule as the name of a new account.
    EXPECT_FALSE(storage.ChangeUserName("a", "c,d"));
    ASSERT_TRUE(storage.ChangeUserName("a", "z"));
    // Renaming rewrites the whole list with CR LF between the lines and none at the end, unlike
    // the line feed after each saved account. Readers have to accept both forms, as the next check
    // shows. The record file keeps its name and need not be moved.
    EXPECT_EQ(list(), "z," + fileA + "\r\nb," + fileB);
    EXPECT_EQ(storage.GetAllPlayerNames(), (std::vector<std::string>{"z", "b"}));
}

TEST_F(AccountsTest, DeletingRemovesTheFileAndItsLinesButKeepsALineWhoseFileIsGone)
{
    const BinaryFileDataStorage storage(folder.path());
    ASSERT_TRUE(storage.SavePlayerData(named("a")));
    ASSERT_TRUE(storage.SavePlayerData(named("b")));
    // The path is looked up before the deletion, because afterwards the list no longer leads to
    // it.
    const auto fileA = storage.recordPath(*storage.GetFileNameFromUserList("a"));
    storage.DeletePlayerData("a");
    EXPECT_FALSE(std::filesystem::exists(fileA));
    EXPECT_EQ(storage.GetAllPlayerNames(), (std::vector<std::string>{"b"}));
    // The record is removed behind the store's back. DeletePlayerData then finds no file to delete
    // and leaves the list line in place.
    std::filesystem::remove(storage.recordPath(*storage.GetFileNameFromUserList("b")));
    storage.DeletePlayerData("b");
    EXPECT_EQ(storage.GetAllPlayerNames(), (std::vector<std::string>{"b"}));
}

TEST_F(AccountsTest, AnUnreadableRecordIsCopiedAsideAndLoadsAsDefault)
{
    const BinaryFileDataStorage storage(folder.path());
    ASSERT_TRUE(storage.SavePlayerData(named("a")));
    const auto path = storage.recordPath(*storage.GetFileNameFromUserList("a"));
    // Replaces the record with text that cannot be deciphered.
    ASSERT_TRUE(writeFileAtomically(path, "not a cipher text"));
    EXPECT_EQ(storage.LoadPlayerData("a"), PlayerData{});
    // The damaged bytes are kept beside the record, so a later save over it does not destroy the
    // only copy. One startup notice is queued for the player as well.
    EXPECT_EQ(readFile(path.string() + ".damaged-1"), "not a cipher text");
    EXPECT_EQ(takeStartupNotices().size(), 1u);
    // Account "b" is written under a different phrase and read under the usual one, so its file is
    // well formed but does not fit the key. It takes the same way out as damaged text.
    testSettings.set(setting_key::kAccountPassPhrase, "another phrase");
    ASSERT_TRUE(storage.SavePlayerData(named("b")));
    testSettings.set(setting_key::kAccountPassPhrase, "Rv2Hn8Lq3Bz91!640");
    EXPECT_EQ(storage.LoadPlayerData("b"), PlayerData{}) << "another pass phrase does not decipher";
    EXPECT_EQ(storage.LoadPlayerData("nobody"), PlayerData{});
}

// The store's own failures go to standard output, only its refusals and deletions to the console: a missing
// account must not read as a fault in the error log.
TEST_F(AccountsTest, MissingAccountsArePrintedAndOnlyDeletionsReachTheConsole)
{
    std::vector<std::string> console;
    setLogLevel(LogLevel::Info);
    // The sink holds a reference to the local list, so it has to be taken out again before the
    // test ends. The level is lowered to Info so that informational lines reach it.
    setLogSink([&](LogLevel, std::string_view line) { console.emplace_back(line); });
    const BinaryFileDataStorage storage(folder.path());
    testing::internal::CaptureStdout();
    storage.LoadPlayerData("nobody");
    storage.UpdateAccount("nobody", named("nobody"));
    storage.DeletePlayerData("nobody");
    const std::string printed = testing::internal::GetCapturedStdout();
    setLogSink({});
    setLogLevel(LogLevel::Warning);
    // Both outputs are compared whole, so an extra line or one sent to the wrong place fails the
    // test.
    EXPECT_EQ(printed, "No saved data found for user: nobody.\n未找到名为 nobody 的玩家对应的文件。\n");
    EXPECT_EQ(console, (std::vector<std::string>{" <color=##00BFFF>DeletePlayerData userFileName</color>",
                                                 " <color=##00BFFF>No saved data found for user: nobody.</color>"}));
}

TEST_F(AccountsTest, ThePcBuildSavesPlayIntoTheCurrentProfileByAccountName)
{
    testSettings.set(setting_key::kAppType, "PC");
    EXPECT_EQ(LoadCurUser(), "玩家");
    GameMan& game = GameMan::Instance();
    // The name inside the record changes during play, but the profile is still found under the
    // account name it was loaded with.
    game.playData->name = "改名后";
    game.playData->gold = 999;
    game.UpdatePlayer();
    const PlayerData stored = BinaryFileDataStorage().LoadPlayerData("玩家");
    EXPECT_EQ(stored.gold, 999);
    EXPECT_EQ(stored.name, "改名后");
    testSettings.set(setting_key::kAppType, "Android");
    // The game object is a singleton that still holds the PC profile from above, so the name is
    // cleared by hand.
    GameMan::Instance().currentAccountName.clear();
    EXPECT_EQ(LoadCurUser(), "") << "the Android build has no profiles";
}

TEST_F(AccountsTest, APcStartFromThePreferencesGoesOnSavingIntoTheCurrentProfile)
{
    testSettings.set(setting_key::kAppType, "PC");
    const BinaryFileDataStorage storage;
    ASSERT_TRUE(storage.SavePlayerData(named("a")));
    storage.SaveCurrentUser("a");
    GameMan& game = GameMan::Instance();
    // Cleared so that the save below can reach account "a" only if LoadCurUser_PC sets the name
    // itself.
    game.currentAccountName.clear();
    LoadCurUser_PC();
    game.playData->gold = 321;
    game.UpdatePlayer();
    EXPECT_EQ(storage.LoadPlayerData("a").gold, 321);

    // CurrentUser.txt now names an account that userList.txt does not have. The loader must leave
    // the account name empty rather than take it over.
    storage.SaveCurrentUser("gone");
    game.currentAccountName.clear();
    LoadCurUser_PC();
    EXPECT_EQ(game.currentAccountName, "") << "a current name the list lacks is no profile";
    testSettings.set(setting_key::kAppType, "Android");
}

} // namespace
} // namespace zorvak
