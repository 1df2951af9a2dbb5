#pragma once

#include "server/shared_random.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak::server {

/// The server's records in one database file: the ladder line-ups that players uploaded with their win counts, the
/// tower climbs, the question board and the event log. A new file is filled with computer-made line-ups first.
/// Every change is committed before the call returns, so what was acknowledged survives a crash of the process.
/// Safe to use from several threads.

struct LadderRecord {
    int id = 0;
    std::string userName;
    int score = 0;
    std::string json;
    std::string createTime;
    std::string playPos;
    std::string mapName;
};

struct ClimbRecord {
    int id = 0;
    std::string userName;
    int score = 0;
    std::string json;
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

/// A stored record as matchmaking first sees it: enough to choose by score and name.
struct Candidate {
    int id = 0;
    int score = 0;
    std::string userName;
    std::string mapName;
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
public:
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
    struct Database;
    class Lease;
    Lease borrow();

    std::filesystem::path file_;
    SharedRandom shuffles_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Database>> idle_;
};

} // namespace zorvak::server
