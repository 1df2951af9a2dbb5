#include "server/server_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>

namespace zorvak::testing {
namespace {

// The store's connections keep their reads open from one request to the next; these are the ways that could go
// wrong: a connection still reading from before an upload, and one that keeps the log from being emptied.
class KeptReadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path file() const { return folder_ / "server.db"; }

    /// Runs `during` while another thread reads, as a request in progress does, so that two connections read at
    /// once; the other thread's connection is given back last.
    static void whileAnotherThreadReads(server::ServerStore& store, const std::function<void()>& during)
    {
        std::promise<void> reading;
        std::promise<void> done;
        std::thread reader([&] {
            server::ServerStore::Snapshot snapshot(store);
            store.questions(1, 1);
            reading.set_value();
            done.get_future().wait();
        });
        reading.get_future().wait();
        during();
        done.set_value();
        reader.join();
    }

private:
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("zorvak-kept-read-test-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

/// While it lasts, every connection that opens gets hooks on its commits: `duringCommit` runs once, on the committing
/// thread, after the change is made and before it is written, as a request answered meanwhile would; after every
/// commit the log is checkpointed as the connection's own checkpoint would, and what that did is kept.
class CommitWatch {
public:
    CommitWatch()
    {
        watching = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&watchConnection));
    }
    ~CommitWatch()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&watchConnection));
        watching = nullptr;
    }
    CommitWatch(const CommitWatch&) = delete;
    CommitWatch& operator=(const CommitWatch&) = delete;

    std::function<void()> duringCommit;
    int logFrames = -1;
    int checkpointedFrames = -1;

private:
    static int watchConnection(sqlite3* connection, const char**, const sqlite3_api_routines*)
    {
        sqlite3_commit_hook(connection, &onCommit, connection);
        return SQLITE_OK;
    }
    static int onCommit(void* connection)
    {
        // In place of the checkpoint that the connection was opened with, which is set after the extensions load.
        sqlite3_wal_hook(static_cast<sqlite3*>(connection), &afterCommit, nullptr);
        if (watching->duringCommit)
            std::exchange(watching->duringCommit, {})();
        return 0;
    }
    static int afterCommit(void*, sqlite3* connection, const char*, int)
    {
        sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, &watching->logFrames,
                                  &watching->checkpointedFrames);
        return SQLITE_OK;
    }

    static inline CommitWatch* watching = nullptr;
};

server::LadderUpload lonelyUpload()
{
    return {.userName = "新玩家",
            .score = 3000000,
            .playPos = "左",
            .mapName = "战场-密林",
            .json = R"([{"curHeroList":[]}])",
            .playable = true};
}

TEST_F(KeptReadTest, AnUploadIsReadOnAConnectionThatWasReadingBeforeIt)
{
    server::ServerStore store(file());
    int ladder = 0;
    whileAnotherThreadReads(store, [&] {
        store.questions(1, 1);
        ladder = store.addLadder(lonelyUpload());
        store.addQuestion("新问题");
    });

    // The other thread's connection, which began to read before the uploads, is the next one borrowed.
    std::vector<server::Candidate> near = store.nearLadders(lonelyUpload().score, 1, 0);
    ASSERT_EQ(near.size(), 1u);
    ASSERT_EQ(near.front().id, ladder);
    std::optional<server::LadderRecord> record = store.ladder(ladder);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->userName, "新玩家");
    std::vector<server::Question> newest = store.questions(1, 1);
    ASSERT_EQ(newest.size(), 1u);
    EXPECT_EQ(newest.front().text, "新问题");
}

TEST_F(KeptReadTest, NoIdleConnectionKeepsTheLogFromBeingEmptiedAfterACommit)
{
    server::ServerStore store(file());
    // A change in the log that is not yet copied into the file, so that the reads that follow read from the log.
    store.addQuestion("第一个");
    whileAnotherThreadReads(store, [&] { store.questions(1, 1); });
    store.addQuestion("第二个");

    sqlite3* outside = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &outside), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(outside, "SELECT count(*) FROM question", nullptr, nullptr, nullptr), SQLITE_OK);
    int logFrames = -1;
    int copied = -1;
    // Empties the log only when no connection reads from it; the outside connection does not wait.
    EXPECT_EQ(sqlite3_wal_checkpoint_v2(outside, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &copied), SQLITE_OK)
        << sqlite3_errmsg(outside);
    EXPECT_EQ(logFrames, 0);
    sqlite3_close(outside);
}

TEST_F(KeptReadTest, AReadAnsweredWhileTheFirstCommitAfterAPauseIsMadeLetsThatCommitBeCheckpointed)
{
    CommitWatch watch;
    server::ServerStore store(file());
    store.addQuestion("第一个");
    // Long enough a pause for the connections to keep their reads between answers.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));

    // The answer reads the state before the commit; a read of it kept open past the commit keeps the checkpoint
    // from copying the commit into the file, and while that happens the log never starts again from its beginning.
    watch.duringCommit = [&] { std::thread([&] { store.questions(1, 1); }).join(); };
    store.addQuestion("第二个");
    ASSERT_GT(watch.logFrames, 0);
    EXPECT_EQ(watch.checkpointedFrames, watch.logFrames);
}

} // namespace
} // namespace zorvak::testing
