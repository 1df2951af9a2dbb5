#pragma once

#include "server/shared_random.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak::server {

class LadderIndex;

/// The server's records in one database file: the ladder line-ups that players uploaded with their win counts, the
/// tower climbs, the question board and the event log. A new file is filled with computer-made line-ups first; a
/// file of an older layout is brought to the current one when it is opened. Line-ups are kept as the JSON strings
/// that answers embed, since every matchmaking answer holds one. Every change is committed before the call returns,
/// so what was acknowledged survives a crash of the process; changes that several threads ask for at once share one
/// commit, and reads never wait for them. One store serves a file: matchmaking chooses from the ladder's scores in
/// memory, and reads keep their state of the file from one of the store's commits to the next; the uploads of
/// another process reach neither.
/// Safe to use from several threads.

struct LadderRecord {
    int id = 0;
    std::string userName;
    int score = 0;
    /// The uploaded line-up as a JSON string, quoted and escaped, ready to stand in an answer.
    std::string jsonText;
    std::string createTime;
    std::string playPos;
    std::string mapName;
};

struct ClimbRecord {
    int id = 0;
    std::string userName;
    int score = 0;
    /// As `LadderRecord::jsonText`.
    std::string jsonText;
    int roundCount = 0;
    std::string createTime;
    bool isMaster = false;
    std::string message;
};

struct Question {
    int id = 0;
    std::string text;
    int upvotes = 0;
    std::string createTime;
    std::string answer;
    std::optional<int> answerUpvotes;
    std::optional<std::string> answerTime;
};

struct LadderUpload {
    std::string userName;
    int score = 0;
    std::string playPos;
    std::string mapName;
    std::string json;
    bool playable = false;
};

struct ClimbUpload {
    std::string userName;
    int score = 0;
    int roundCount = 0;
    bool isMaster = false;
    std::string message;
    std::string json;
    int floors = 0;
    bool playable = false;
};

/// A stored record as matchmaking first sees it: enough to choose by score and name. A ladder record's names are
/// views into the store's index of the ladder, which changes and drops none of its records while the store lasts, so
/// that choosing copies no text; a climb's are empty.
struct Candidate {
    int id = 0;
    int score = 0;
    std::string_view userName;
    std::string_view mapName;
};

/// How often a stored line-up beat the players it was served to, and lost to them.
struct LadderResults {
    int wins = 0;
    int losses = 0;
};

struct StoreCounts {
    int ladders = 0;
    int climbs = 0;
    int questions = 0;
    int logs = 0;
};

class ServerStore {
    struct Database;

public:
    /// Reads from one state of the file on one connection while it lasts, taken at its first read, so that the
    /// records that the caller chose from the ladder's index before then are all in it. Nothing is written while a
    /// thread holds one.
    class Snapshot {
    public:
        explicit Snapshot(ServerStore& store);
        ~Snapshot();
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;

    private:
        friend class ServerStore;
        ServerStore& store_;
        std::unique_ptr<Database> database_;
    };

    /// Opens or creates the file. Throws std::runtime_error when it cannot. `seed` starts the source of the order in
    /// which records of one score take their turns; the creation times come from the game's clock.
    explicit ServerStore(const std::filesystem::path& file, std::uint64_t seed = 0);
    ~ServerStore();
    ServerStore(const ServerStore&) = delete;
    ServerStore& operator=(const ServerStore&) = delete;

    int addLadder(const LadderUpload& upload);
    int addClimb(const ClimbUpload& upload);
    int addQuestion(std::string_view text);
    void addLog(std::string_view playName, std::string_view eventName);

    /// Counts a finished match against a stored line-up; false when there is no such record.
    bool countLadderResult(int id, bool storedLineupWon);

    /// Up to `count` playable records on each side of `score`, nearest first. `tieBreak` picks where a run of equal
    /// scores is entered, so that every record of a crowded score gets its turn.
    std::vector<Candidate> nearLadders(int score, int count, std::int32_t tieBreak);
    std::vector<Candidate> nearClimbs(int score, int floors, int count, std::int32_t tieBreak);

    std::optional<LadderRecord> ladder(int id);
    std::optional<LadderResults> ladderResults(int id);
    std::optional<ClimbRecord> climb(int id);

    /// Masters with scores from `lowest` up to but not including `highest`, the latest first.
    std::vector<ClimbRecord> masters(int lowest, int highest, int count);

    /// The master whose score is nearest to `score`, or none when there is none at all.
    std::optional<ClimbRecord> nearestMaster(int score);

    /// Questions `first` to `last` counted from 1 for the newest.
    std::vector<Question> questions(int first, int last);

    StoreCounts counts();

    /// Bulk loading for benchmarks: adds many ladder records in one transaction.
    void addLadders(const std::vector<LadderUpload>& uploads);

private:
    class Lease;
    /// A connection for reading: the calling thread's snapshot's, or one whose read holds every commit made so far.
    Lease borrow();
    std::unique_ptr<Database> idleDatabase();
    void giveBack(std::unique_ptr<Database> database);
    /// Ends the reads of the idle connections.
    void endIdleReads();

    /// One change waiting for the commit that stores it.
    struct PendingWrite {
        const std::function<void(Database&)>& work;
        std::exception_ptr failure;
        bool done = false;
    };

    /// Runs `work` in a commit of its own or shared with the changes that other threads asked for meanwhile, and
    /// returns once that commit is on the disk. A change that throws is undone alone and throws here.
    void write(const std::function<void(Database&)>& work);
    void commit(const std::vector<PendingWrite*>& batch);

    /// The snapshot that the calling thread holds, if any.
    static thread_local Snapshot* held_;

    std::filesystem::path file_;
    SharedRandom shuffles_;
    std::unique_ptr<LadderIndex> ladders_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Database>> idle_;
    std::atomic<std::uint64_t> commits_{0};
    /// When the latest commit was made, on the steady clock.
    std::atomic<std::int64_t> lastCommit_{0};
    // One thread at a time commits; changes that come in meanwhile wait for the next commit, together.
    std::mutex writeMutex_;
    std::condition_variable written_;
    std::vector<PendingWrite*> pendingWrites_;
    /// While a thread commits: a read given back meanwhile may miss that commit at any moment, and is not kept.
    std::atomic<bool> committing_ = false;
};

} // namespace zorvak::server
