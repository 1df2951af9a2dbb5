/*
 * Checks that saving a file either replaces it whole or leaves the old one alone, that damaged
 * files are kept under numbered names, and that one data folder serves one game at a time. Each
 * failure is provoked for real, by a file size limit, a folder in the way or a second open.
 * Counting the entries of the temporary folder shows whether a helper file was left behind.
 */
#include "platform/data_folder.h"
#include "platform/files.h"

#include "platform/file_size_limit.h"
#include "platform/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zorvak {
namespace {

TEST(Files, AtomicWriteReplacesAndReadsBack)
{
    const TemporaryFolder folder;
    const auto file = folder / "stages2.txt";
    ASSERT_TRUE(writeFileAtomically(file, "first"));
    // The explicit length carries the text past its zero byte: 6 + 1 + 3 = 10 bytes in UTF-8.
    ASSERT_TRUE(writeFileAtomically(file, std::string("第二\0次", 10)));
    EXPECT_EQ(readFile(file), std::string("第二\0次", 10));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary left behind";
    EXPECT_EQ(readFile(folder / "missing.txt"), std::nullopt);
}

TEST(Files, WriteThatRunsOutOfRoomLeavesTheOldFile)
{
    const TemporaryFolder folder;
    const auto file = folder / "record.txt";
    ASSERT_TRUE(writeFileAtomically(file, "old"));
    {
        // 1000 bytes cannot fit under a limit of 16. The limit covers the whole process, so the
        // inner scope lifts it before the checks below.
        const FileSizeLimit fullDisk(16);
        EXPECT_FALSE(writeFileAtomically(file, std::string(1000, 'n')));
    }
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "temporary removed";
}

TEST(Files, FailedRenameLeavesTheOldFileAndNoTemporary)
{
    // A folder standing where the file should be makes the rename fail after the temporary is fully written.
    const TemporaryFolder folder;
    const auto blocked = folder / "blocked";
    std::filesystem::create_directories(blocked / "inside");
    EXPECT_FALSE(writeFileAtomically(blocked, "new"));
    // The folder in the way must keep its content; a failed save may not clear it.
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(Files, KeepingAsideNeverOverwritesAnEarlierFile)
{
    const TemporaryFolder folder;
    const auto file = folder / "prefs.db";
    for (const char* content : {"one", "two", "three"}) {
        ASSERT_TRUE(writeFileAtomically(file, content));
        // Moves the file away, so the next round writes a new one under the same name, and the
        // numbers count up from 1.
        ASSERT_TRUE(keepAside(file));
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(readFile(keptAsideName(file, 1)), "one");
    EXPECT_EQ(readFile(keptAsideName(file, 2)), "two");
    EXPECT_EQ(readFile(keptAsideName(file, 3)), "three");
    EXPECT_EQ(keptAsideName(file, 2).filename(), "prefs.db.damaged-2");
    EXPECT_EQ(keepAside(file), std::nullopt) << "nothing left to keep aside";
}

TEST(DataFolder, IsMadeAndLockedAgainstASecondGame)
{
    const TemporaryFolder folder;
    // Neither level exists yet, so opening has to make both.
    const auto path = folder / "nested" / "data";
    std::string error;
    auto first = DataFolder::open(path, error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(first->file("settings.txt"), path / "settings.txt");

    EXPECT_EQ(DataFolder::open(path, error), nullptr);
    EXPECT_NE(error.find("another game"), std::string::npos) << error;

    // Destroying the first object releases the lock, after which the folder can be opened again in
    // the same process.
    first.reset();
    EXPECT_NE(DataFolder::open(path, error), nullptr) << "the lock goes with the game that held it";
}

TEST(DataFolder, DefaultsToTheXdgDataHome)
{
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because the pointer from `getenv` may go stale once the variable is changed.
    const std::string kept = saved != nullptr ? saved : "";
    ::setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(DataFolder::defaultPath(), "/somewhere/data/zorvak");
    ::setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    // A relative path is ignored, and the usual place below the home folder is used instead.
    EXPECT_NE(DataFolder::defaultPath().string().find(".local/share/zorvak"), std::string::npos);
    // A variable that was unset is removed again rather than left empty, so later tests see the
    // environment as it was.
    if (saved != nullptr)
        ::setenv("XDG_DATA_HOME", kept.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

} // namespace
} // namespace zorvak
