/*
 * Each test writes through one store and, where persistence matters, reads through a second one
 * opened on the same path, so that values must have come from disk. Changes are visible in the
 * writing store at once and reach the file on a commit or when the store is destroyed. The
 * remaining tests cover a foreign file at the path and commits that fail.
 */
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preference_store.h"

#include "platform/file_size_limit.h"
#include "platform/temporary_folder.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

class PreferenceStoreTest : public testing::Test {
protected:
    TemporaryFolder folder;
    // Built from the folder, so it must stay declared after it: members are initialised in
    // declaration order.
    std::filesystem::path file = folder / "preferences.db";
};

TEST_F(PreferenceStoreTest, CommittedValuesSurviveAReopen)
{
    {
        PreferenceStore store(file);
        store.setString("PCPlayerData5", R"({"name":"玩家"})");
        store.setInt("CionShopAd_Count", 3);
        store.setFloat("volume", 0.1f * 3);
        store.setString("gone", "x");
        EXPECT_TRUE(store.commitIfChanged());
        // The key is already on disk, so its removal counts as a change and needs the second
        // commit.
        store.deleteKey("gone");
        EXPECT_TRUE(store.hasUncommittedChanges());
        EXPECT_TRUE(store.commitIfChanged());
        EXPECT_FALSE(store.hasUncommittedChanges());
    }
    PreferenceStore store(file);
    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(store.getString("PCPlayerData5"), R"({"name":"玩家"})");
    EXPECT_EQ(store.getInt("CionShopAd_Count"), 3);
    // Exact equality is intended: the float must come back without any loss from storage.
    EXPECT_EQ(store.getFloat("volume"), 0.1f * 3);
    EXPECT_FALSE(store.hasKey("gone"));
}

TEST_F(PreferenceStoreTest, ClosingCommitsWhatIsLeft)
{
    {
        PreferenceStore store(file);
        store.setString("LadderHis", "[]");
    }
    EXPECT_EQ(PreferenceStore(file).getString("LadderHis"), "[]");
}

TEST_F(PreferenceStoreTest, UncommittedChangesAreReadableAtOnce)
{
    PreferenceStore store(file);
    store.setInt("a", 1);
    EXPECT_TRUE(store.hasKey("a"));
    EXPECT_EQ(store.getInt("a"), 1);
    EXPECT_EQ(store.getInt("missing", 7), 7);
    store.setString("text", "not a number");
    // A stored value that doesn't read as a number gives the caller's fallback, just as a missing
    // key does.
    EXPECT_EQ(store.getInt("text", -1), -1);
    EXPECT_EQ(store.getFloat("text", 2.5f), 2.5f);
}

TEST_F(PreferenceStoreTest, DeleteAllThenSetKeepsOnlyTheNewKeys)
{
    {
        PreferenceStore store(file);
        store.setString("old", "1");
        // Puts the old key on disk first, so that the wipe has something stored to remove. The
        // wipe and the new key are then both left to the closing commit.
        ASSERT_TRUE(store.commitIfChanged());
        store.deleteAll();
        store.setString("new", "2");
    }
    PreferenceStore store(file);
    EXPECT_FALSE(store.hasKey("old"));
    EXPECT_EQ(store.getString("new"), "2");
}

TEST_F(PreferenceStoreTest, AFileThatIsNotADatabaseIsKeptAsideAndTheStoreStartsEmpty)
{
    ASSERT_TRUE(writeFileAtomically(file, "this is not a database, but it is someone's file"));
    {
        PreferenceStore store(file);
        EXPECT_TRUE(store.isPersistent());
        EXPECT_FALSE(store.hasKey("anything"));
        store.setString("fresh", "yes");
    }
    EXPECT_EQ(readFile(keptAsideName(file, 1)), "this is not a database, but it is someone's file");
    EXPECT_EQ(PreferenceStore(file).getString("fresh"), "yes");
}

TEST_F(PreferenceStoreTest, AFailedCommitLosesNothingAndIsRetried)
{
    std::vector<std::string> errors;
    // The sink refers to the local list of errors, so it has to be replaced before that list goes
    // out of scope.
    setLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
    PreferenceStore store(file);
    store.setString("kept", "on disk");
    ASSERT_TRUE(store.commitIfChanged());

    store.setString("big", std::string(64 * 1024, 'x'));
    // Both start as true, so only a commit that reports failure can satisfy the checks below.
    bool committed = true;
    bool committedAgain = true;
    {
        // The limit holds for this block only. The results are recorded here and checked once it
        // has been lifted.
        const FileSizeLimit fullDisk(0);
        committed = store.commitIfChanged();
        committedAgain = store.commitIfChanged();
    }
    setLogSink({});

    EXPECT_FALSE(committed);
    EXPECT_FALSE(committedAgain);
    EXPECT_EQ(errors.size(), 1u) << "one line for a run of failures";
    // The value is still readable after two failed commits, and it stays pending until the next
    // commit succeeds.
    EXPECT_EQ(store.getString("big").size(), 64u * 1024);
    EXPECT_TRUE(store.commitIfChanged()) << "the change waited for room";
    // Closes the first store before a second one opens the same file.
    store.close();

    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.getString("kept"), "on disk");
    EXPECT_EQ(reopened.getString("big").size(), 64u * 1024);
}

} // namespace
} // namespace zorvak
